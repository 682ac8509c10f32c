#pragma once

#include "server/content/content_folder.hpp"
#include "server/http/router.hpp"

namespace server {

/// The game variables with their files, the news feed with its pictures, and the country. Each request reads
/// the content folder anew, which must outlive the router.
void addLiveOpsRoutes(Router& router, const ContentFolder& content);

} // namespace server

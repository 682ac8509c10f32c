/*
 * Plays the part of a system's permission dialogs, with one stored number per permission as the
 * lasting state. Requests go through `ask`, which shows a dialog only while the answer is open,
 * stores the result and then calls `done`; the callers send their message from there, so it
 * reflects the new answer. openAppSettings is the way back from a final refusal.
 */
#include "platform/desktop/desktop_permissions.hpp"

#include "engine/localisation.hpp"
#include "platform/desktop/desktop_store.hpp"
#include "texts/common.hpp"
#include "texts/platform.hpp"

namespace {

// The store maps a permission to the number of its refusals, or to `grantedMark`.
constexpr auto permissionsKey = "permissions";
// Below zero, so that a grant is never taken for a count of refusals.
constexpr int grantedMark = -1;
constexpr int finalRefusals = 2;

// A permission with no stored number counts as never refused, 0.
int refusalsOf(const QString& permission) {
    return asInt(member(DesktopStore::object(permissionsKey), permission.toStdString())).value_or(0);
}

void setRefusals(const QString& permission, int refusals) {
    Json answers = DesktopStore::object(permissionsKey);
    answers[permission.toStdString()] = refusals;
    DesktopStore::setObject(permissionsKey, answers);
}

// "android.permission.READ_CONTACTS" becomes "read contacts".
QString displayableName(const QString& permission) {
    return permission.section('.', -1).toLower().replace('_', ' ');
}

QString orSystemText(const QString& text, TextKey key) {
    return text.isEmpty() ? localised(key) : text;
}

} // namespace

bool DesktopPermissions::isPermissionGranted(const QString& permission) {
    // Shared storage is a folder of the game's own here.
    return permission.endsWith("_EXTERNAL_STORAGE") || refusalsOf(permission) == grantedMark;
}

bool DesktopPermissions::isPermissionExistInManifest(const QString& permission) {
    return manifest_.required.contains(permission) || manifest_.optional.contains(permission);
}

// A granted permission passes too, as -1 is less than 2; `ask` therefore tests for the grant as
// well.
bool DesktopPermissions::canAskForPermission(const QString& permission) {
    return refusalsOf(permission) < finalRefusals;
}

// True after exactly one refusal: 0 fails the first test and 2 the second.
bool DesktopPermissions::canAskPermissionRational(const QString& permission) {
    return refusalsOf(permission) > 0 && canAskForPermission(permission);
}

bool DesktopPermissions::isAllRequiredPermissionsGranted() {
    return std::ranges::all_of(manifest_.required,
                               [this](const QString& name) { return isPermissionGranted(name); });
}

// Runs `done` at once when the permission is granted or finally refused, otherwise from the
// dialog's callback, after the answer is stored.
void DesktopPermissions::ask(const QString& permission, const Question& question,
                             const std::function<void()>& done) {
    if (isPermissionGranted(permission) || !canAskForPermission(permission))
        return done();
    const QString message =
        question.message.isEmpty()
            ? localised(textkey::systemPermissionQuestion).arg(displayableName(permission))
            : question.message;
    dialog_.show(message, orSystemText(question.positive, textkey::systemAllow),
                 orSystemText(question.negative, textkey::systemDeny), question.neutral,
                 [permission, done](const QString& button) {
                     // The neutral button leaves the count alone, so the question can come again.
                     // A refusal adds one: from 1 it goes to 2, which is final.
                     if (button != "neutral")
                         setRefusals(permission,
                                     button == "positive" ? grantedMark : refusalsOf(permission) + 1);
                     done();
                 });
}

// Each answer starts the next question with a list shorter by one, so the dialogs come one after
// another. The message at the end depends on the required permissions only: a refused optional one
// does not change it.
void DesktopPermissions::askInTurn(QStringList permissions) {
    if (permissions.isEmpty())
        return PluginMessages::send(receiver::allPermissions,
                                    isAllRequiredPermissionsGranted() ? grantedAnswer : "PermissionRefused");
    const QString first = permissions.takeFirst();
    ask(first, {}, [this, permissions] { askInTurn(permissions); });
}

void DesktopPermissions::askOnlyOptionalPermissions(const QString& namesJson, bool askOnlyOnce) {
    // The manifest's optional permissions stand in only for an empty text. A text that does not
    // parse leaves the list empty, and askInTurn then sends its message without asking.
    QStringList permissions = namesJson.isEmpty() ? manifest_.optional : QStringList();
    const Json names = parseJson(namesJson).value_or(Json());
    for (const Json& name : names)
        permissions.append(asText(name).value_or(QString()));
    // Granted permissions stay in the list at -1, but `ask` passes over them without a dialog.
    if (askOnlyOnce)
        permissions.removeIf([](const QString& permission) { return refusalsOf(permission) > 0; });
    askInTurn(permissions);
}

// Either answer, a refusal count or the granted mark, differs from 0 and so counts as asked
// already.
Json DesktopPermissions::recordOf(const QString& permission) {
    return {{"name", permission},
            {"permission", permission},
            {"displayableName", displayableName(permission)},
            {"grantResult", isPermissionGranted(permission) ? 0 : -1},
            {"hasAskedAlready", refusalsOf(permission) != 0},
            {"isRequired", manifest_.required.contains(permission)},
            {"canShowRationalDialog", canAskPermissionRational(permission)}};
}

void DesktopPermissions::askSelectivePermission(const PluginReceiver& receiver,
                                                const QString& educationalMessage,
                                                const QString& settingsMessage, const QString& permission) {
    // The record is built when this runs, after the answer is stored, not when the lambda is made.
    const auto answer = [this, receiver, permission] {
        PluginMessages::send(receiver, writeJson(Json::array({recordOf(permission)})));
    };
    // Only a finally refused permission gets the settings message, which asks nothing and changes
    // no answer. Without such a message `ask` replies at once.
    if (canAskForPermission(permission) || settingsMessage.isEmpty())
        ask(permission, {educationalMessage}, answer);
    else
        dialog_.show(settingsMessage, {}, {}, {}, [answer](const QString&) { answer(); });
}

void DesktopPermissions::requestForPermission(const QString& permission, const QString& rationale,
                                              const QString& positive, const QString& negative,
                                              const QString& neutral) {
    ask(permission, {rationale, positive, negative, neutral},
        [this, permission] { PluginMessages::send(receiver_, writeJson(recordOf(permission))); });
}

void DesktopPermissions::openAppSettings() {
    dialog_.show(localised(textkey::systemPermissionReset), localised(textkey::yes), localised(textkey::no),
                 {}, [](const QString& button) {
                     // Removes the whole entry, so grants are forgotten together with refusals,
                     // for all permissions.
                     if (button == "positive")
                         DesktopStore::values().remove(permissionsKey);
                 });
}

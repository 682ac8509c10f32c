#pragma once

#include <QString>

#include <functional>

namespace VXPlugins::Utilities {

enum class DialogButton { NONE, POSITIVE, NEGATIVE, NEUTRAL };
enum class ToastDuration { LENGTH_SHORT, LENGTH_LONG };
enum class ToastPosition { CENTER_TOP, CENTER_BOTTOM };

class AndroidUtil {
public:
    using onClicked = std::function<void(DialogButton)>;

    /// There is one callback at a time: it hears every answer until the next dialog replaces it.
    static void ShowNativeDialog(const QString& msg, const QString& txtPositiveBtn,
                                 const QString& txtNegativeBtn, const QString& txtNeutralBtn,
                                 onClicked callbackFunction);
    static void InvokeNativeDialogCallback(DialogButton button);
    /// The system chooses the position.
    static void ShowToast(const QString& msg, ToastDuration duration = ToastDuration::LENGTH_SHORT,
                          ToastPosition = ToastPosition::CENTER_BOTTOM);

private:
    onClicked callback;
};

} // namespace VXPlugins::Utilities

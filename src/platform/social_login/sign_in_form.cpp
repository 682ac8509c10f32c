/*
 * Sends the credentials and hands the resulting proof to `finished`. `submit` starts the request;
 * a failure shows a problem text and leaves the dialog open for another try. Success, cancel and
 * the back key all end in `finish`, which reports once.
 */
#include "platform/social_login/sign_in_form.hpp"

#include "engine/json.hpp"
#include "engine/net/http.hpp"
#include "shared/rest_words.hpp"
#include "texts/sign_in.hpp"

namespace {

TextKey signInProblem(int status) {
    switch (status) {
    case 400:
        return textkey::signInRefused;
    case 401:
        return textkey::signInWrongPassphrase;
    default:
        return textkey::signInUnavailable;
    }
}

} // namespace

void SignInForm::submit(const QString& name, const QString& passphrase) {
    // One request at a time. The name loses its outer spaces, so " Ann " is sent as "Ann", but the
    // passphrase goes as typed.
    if (!isBusy_ && !name.trimmed().isEmpty() && !passphrase.isEmpty())
        startTask(signIn(name.trimmed(), passphrase));
}

Task SignInForm::signIn(QString name, QString passphrase) {
    setBusy(true);
    setText(problemText, QString());
    const Json credentials{{rest::identity::key::name, name}, {rest::identity::key::passphrase, passphrase}};
    HttpRequest request{.method = "POST",
                        .url = world().options().serverUrl + rest::identity::root + rest::identity::signIn,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = writeJson(credentials)};
    if (!earlierProof.isEmpty())
        request.headers.append({rest::header::identityProof, earlierProof});
    const HttpResponse response = co_await fetch(request);
    setBusy(false);

    const Json answer = parseJson(response.body).value_or(Json());
    // An answer without a proof counts as a failure, whatever its status. Encoding keeps the proof
    // fit for a header: a line break would become %0A.
    if (const QString proof = asText(member(answer, rest::identity::key::proof)).value_or(QString());
        !response.failed() && !proof.isEmpty())
        finish(QUrl::toPercentEncoding(proof));
    else
        setText(problemText, localised(signInProblem(response.status)));
}

void SignInForm::setBusy(bool isBusy) {
    isBusy_ = isBusy;
    emit busyChanged();
}

bool SignInForm::swallowsBackKey() {
    cancel();
    return true;
}

void SignInForm::finish(const QByteArray& proof) {
    // Emptying `finished` makes any later call return at once, such as an answer that arrives
    // after a cancel. The local copy can still be called once the dialog's item is destroyed.
    const auto callback = std::exchange(finished, nullptr);
    if (!callback)
        return;
    setActive(item(), false);
    destroyItem(item());
    callback(proof);
}

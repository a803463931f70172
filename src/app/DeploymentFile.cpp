/*
 * Reads deployment.json into a `Deployment` and a `VideoSettings`, and checks the values on the
 * way. `Load` parses the file and hands its object to a `Reader`, from which `ReadDeployment` and
 * `ReadVideo` take out the keys they know. What is left after both is unknown, so `Faults` must
 * come last. Faults are gathered rather than returned at the first one, and the run's settings are
 * assigned only when there are none.
 */
#include "app/DeploymentFile.h"

#include "platform/Deployment.h"
#include "platform/Files.h"
#include "video_resolution/VideoSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// A pattern that the whole value must match, and the words that follow "must be" in the error.
// Each pattern needs at least one character, so an empty value fits none of them.
struct Form {
    const char* pattern;
    const char* description;
};

// `(?s)` lets the dot match line breaks too.
constexpr Form text{R"((?s).+)", "a text"};
constexpr Form name{R"([\w.\-]+)", "a name of letters, digits, dots and hyphens"};
constexpr Form id{R"([^/]+)", "a document id"};
constexpr Form origin{R"(https?://[^\s/?#]+(/[^\s?#]*[^\s/?#])?)", "a web address without a final \"/\""};
constexpr Form base{R"(https?://[^\s/?#]+(/[^\s?#]*)?/)", "a web address that ends with \"/\""};
constexpr Form link{R"(https?://\S+)", "a web address"};
constexpr Form path{R"([^\s/]\S*)", "a path without a first \"/\""};
constexpr Form address{R"([^\s@]+@[^\s@]+)", "an e-mail address"};

/// Takes the values out one by one, by "section.key", and notes what is wrong with them.
class Reader
{
public:
    // Flattens the sections, so that {"smtp": {"port": 587}} is kept as "smtp.port".
    explicit Reader(const QJsonObject& file)
    {
        for (const QString& key : file.keys()) {
            const QJsonObject section = file[key].toObject();
            for (const QString& inner : section.keys())
                m_left.insert(key + '.' + inner, section[inner]);
            // A top-level value that is no section, such as "calendarOrigin", keeps its bare key.
            // `toObject` made it an empty object above, so the inner loop added nothing for it.
            if (!file[key].isObject())
                m_left.insert(key, file[key]);
        }
    }

    // A missing key is noted once only, because `Optional` returns early for it.
    void Required(const QString& key, const Form& form, QString& into)
    {
        if (!m_left.contains(key))
            Note(key, "is missing");
        Optional(key, form, into);
    }

    // An absent key leaves `into` as it was, which keeps the default of the settings type.
    void Optional(const QString& key, const Form& form, QString& into)
    {
        if (!m_left.contains(key))
            return;
        // Taking the value out is what marks the key as known. A value that is not a string, such
        // as 12, turns into an empty text, which no form accepts.
        into = m_left.take(key).toString();
        // Without the anchors, a part that fits would be enough: "a b" would pass as a `name`
        // because of its "a".
        if (!into.contains(QRegularExpression(QRegularExpression::anchoredPattern(form.pattern))))
            Note(key, QString("must be ") + form.description);
    }

    // The range is checked for the default too, when the key is absent. The text "587" is not a
    // number in JSON, so `toInt` gives 0 and the key is noted.
    void Port(const QString& key, int& into)
    {
        if (m_left.contains(key))
            into = m_left.take(key).toInt();
        if (into < 1 || into > 65535)
            Note(key, "must be a number from 1 to 65535");
    }

    // Takes the key and the rule but not the value, which may be a password and would end up in
    // the log.
    void Note(const QString& key, const QString& fault) { m_faults << '"' + key + "\" " + fault; }

    // Call it once, after all keys are read: it adds the leftovers to the list each time.
    QStringList Faults()
    {
        for (const QString& key : m_left.keys())
            Note(key, "is not a setting");
        return m_faults;
    }

private:
    QJsonObject m_left;
    QStringList m_faults;
};

// With `hasMail`, the host, sender and password of the mail server are required. Without it, no
// mail key is read.
Deployment ReadDeployment(Reader& read, bool hasMail)
{
    Deployment to;
    read.Required("firebase.projectId", name, to.firebase.projectId);
    read.Required("firebase.apiKey", text, to.firebase.apiKey);
    read.Required("firebase.bucket", name, to.firebase.bucket);
    read.Optional("firebase.authOrigin", origin, to.firebase.authOrigin);
    read.Optional("firebase.tokenOrigin", origin, to.firebase.tokenOrigin);
    read.Optional("firebase.firestoreOrigin", origin, to.firebase.firestoreOrigin);
    read.Optional("firebase.storageOrigin", origin, to.firebase.storageOrigin);

    read.Required("rest.baseUrl", base, to.rest.baseUrl);
    read.Optional("rest.updateEmailPath", path, to.rest.updateEmailPath);
    read.Optional("rest.updatePasswordPath", path, to.rest.updatePasswordPath);
    read.Optional("rest.contactPath", path, to.rest.contactPath);
    read.Optional("rest.noticesPath", path, to.rest.noticesPath);
    read.Optional("rest.bannersPath", path, to.rest.bannersPath);

    if (hasMail) {
        read.Required("smtp.host", name, to.smtp.host);
        read.Port("smtp.port", to.smtp.port);
        read.Required("smtp.sender", address, to.smtp.sender);
        read.Required("smtp.password", text, to.smtp.password);
        read.Optional("smtp.caFile", text, to.smtp.caFile);
    }

    read.Required("calendarOrigin", origin, to.calendarOrigin);
    read.Required("news.classId", id, to.newsClassId);
    read.Required("news.courseId", id, to.newsCourseId);
    read.Required("contactAddress", address, to.contactAddress);
    read.Required("birthdayLink", link, to.birthdayLink);
    return to;
}

VideoSettings ReadVideo(Reader& read)
{
    VideoSettings to;
    read.Optional("video.serverUrl", origin, to.serverUrl);
    read.Optional("video.siteNamePattern", text, to.videoSiteNamePattern);
    // A text such as "(" fits the form but does not compile as an expression, hence this second
    // check.
    if (!QRegularExpression(to.videoSiteNamePattern).isValid())
        read.Note("video.siteNamePattern", "must be a regular expression");
    read.Optional("video.embedHost", name, to.videoSiteEmbedHost);
    read.Optional("video.thumbnailHost", name, to.videoSiteThumbnailHost);
    read.Optional("video.instanceDirectoryUrl", origin, to.instanceDirectoryUrl);
    return to;
}

} // namespace

QString DeploymentFile::Path()
{
    return Platform::Get().folders().config + "/deployment.json";
}

Result<> DeploymentFile::Load(const QString& path)
{
    const auto content = Files::Read(path);
    if (!content)
        return content.error();
    QJsonParseError fault;
    const auto json = QJsonDocument::fromJson(*content, &fault);
    if (json.isNull()) {
        const auto line = content->left(fault.offset).count('\n') + 1;
        return Error{QString("%1, line %2: %3").arg(path).arg(line).arg(fault.errorString())};
    }

    // An array at the top of the file parses well but gives an empty object here, so the required
    // keys are reported as missing.
    Reader reader(json.object());
    const Deployment deployment = ReadDeployment(reader, json.object().contains("smtp"));
    const VideoSettings video = ReadVideo(reader);
    if (const QStringList faults = reader.Faults(); !faults.isEmpty())
        return Error{path + ": " + faults.join("; ")};
    // Nothing can return between these two assignments, so both settings change or neither does.
    Deployment::Get() = deployment;
    VideoSettings::Get() = video;
    return {};
}

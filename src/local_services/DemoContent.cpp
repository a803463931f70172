/*
 * Fills the local database with the demo's documents and accounts, read from JSON files in which
 * markers such as "$day" stand for texts made at run time. SeedDocuments does nothing while the
 * fingerprint of its sources is the one stored last time. Otherwise it merges what changed in the
 * demo into the stored documents, using the content it last gave as the common base, so that other
 * changes made in the app survive. Faulty content is thrown as a std::runtime_error by Fail.
 */
#include "local_services/DemoContent.h"

#include "foundation/ImageUtility.h"
#include "local_services/Log.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QPainter>

namespace local {

namespace {

[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

QJsonDocument ReadJson(const QString& file)
{
    const auto text = Files::Read(file);
    if (!text)
        Fail(text.error().message);
    QJsonParseError fault;
    const auto json = QJsonDocument::fromJson(*text, &fault);
    if (json.isNull())
        Fail(QString("%1, line %2: %3")
                 .arg(file)
                 .arg(text->left(fault.offset).count('\n') + 1)
                 .arg(fault.errorString()));
    return json;
}

FieldValue ToValue(const QJsonValue& json)
{
    // Expand leaves this marker in place because JSON has no type for a time. It must be tested
    // before the general object case, which would store it as a map.
    if (const QJsonValue timestamp = json["$timestamp"]; timestamp.isString())
        return QDateTime::fromString(timestamp.toString(), Qt::ISODate);
    if (json.isArray()) {
        FieldList list;
        for (const QJsonValue& element : json.toArray())
            list << ToValue(element);
        return list;
    }
    if (!json.isObject())
        return FieldValue::FromJson(json);

    Fields map;
    for (const QString& key : json.toObject().keys())
        map.insert(key, ToValue(json[key]));
    return map;
}

QStringList FilesUnder(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    for (QDirIterator found(folder, patterns, QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
        files << found.next();
    // QDirIterator promises no order. The fingerprint and the merging of files in ReadDocuments
    // both depend on it, so it is fixed here.
    files.sort();
    return files;
}

/// `current` with the differences between `before` and `after` applied to it, key by key through maps.
Fields Rebased(Fields current, const Fields& before, const Fields& after)
{
    for (const QString& key : before.keys()) {
        if (!after.contains(key))
            current.remove(key);
    }
    for (const auto& [key, value] : after.asKeyValueRange()) {
        // What the demo did not change is left to `current`. With current {"a": 5, "b": 2}, before
        // {"a": 1, "b": 2} and after {"a": 1, "b": 3}, "a" stays 5 and "b" becomes 3.
        if (value == before.value(key))
            continue;
        const bool isMap = value.GetType() == FieldValue::Type::Map;
        // Only maps are merged inside; a changed list replaces the current one whole.
        current[key] =
            isMap ? Rebased(current.value(key).ToMap(), before.value(key).ToMap(), value.ToMap()) : value;
    }
    return current;
}

} // namespace

DemoContent::DemoContent(QString folder, const DemoFiles& files, QString filesUrl)
    : m_folder(std::move(folder)), m_files(files), m_filesUrl(std::move(filesUrl))
{
}

void DemoContent::SeedDocuments(Sqlite& sqlite, Documents& documents) const
{
    Sqlite::Transaction transaction(sqlite);
    sqlite.Run("CREATE TABLE IF NOT EXISTS seeded_documents (path TEXT PRIMARY KEY, fields TEXT)");
    // Written with the documents that it gave, so that it never stands for a seeding cut short.
    sqlite.Run("CREATE TABLE IF NOT EXISTS seeded_from (fingerprint TEXT)");
    const QString fingerprint = Fingerprint();
    if (const auto last = sqlite.Run("SELECT fingerprint FROM seeded_from");
        last.value(0).value(0) == fingerprint)
        return;
    const QMap<QString, Fields> wanted = ReadDocuments();
    QHash<QString, QString> seeded;
    for (const auto& row : sqlite.Run("SELECT path, fields FROM seeded_documents"))
        seeded.insert(row[0], row[1]);

    for (const auto& [path, fields] : wanted.asKeyValueRange()) {
        // take() also removes the path from `seeded`, so that after this loop it holds only the
        // documents that the demo no longer has.
        const QString before = seeded.take(path);
        const QString after = Documents::ToText(fields);
        if (before == after)
            continue;
        const DocumentSnapshot stored = documents.Read(path);
        // A stored document is merged, and one never given before is written as it is. One that
        // was given and is now gone was deleted in the meantime: it stays deleted, though its new
        // content is still noted below.
        if (stored.exists || before.isEmpty())
            documents.Put(path, stored.exists ? Rebased(stored.fields, Documents::FromText(before), fields)
                                              : fields);
        sqlite.Run("REPLACE INTO seeded_documents VALUES (?, ?)", {path, after});
    }
    // A document withdrawn from the demo is removed even if it was changed in the app.
    for (const QString& withdrawn : seeded.keys()) {
        documents.Remove(withdrawn);
        sqlite.Run("DELETE FROM seeded_documents WHERE path = ?", {withdrawn});
    }
    // The table holds a single row, so the old fingerprint goes before the new one comes.
    sqlite.Run("DELETE FROM seeded_from");
    sqlite.Run("INSERT INTO seeded_from VALUES (?)", {fingerprint});
    transaction.Commit();
}

/// All that the documents are made of: their files, the drawings of their portraits, the origin and the day
/// of their markers, and the program, which holds the code and the emoji set. The same fingerprint gives the
/// same documents.
QString DemoContent::Fingerprint() const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The day is part of it because "$day" and "$date" count from today: the first start on a new
    // day seeds again.
    hash.addData((m_filesUrl + '\n' + QDate::currentDate().toString(Qt::ISODate) + '\n').toUtf8());
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // These files are known by path, size and time of change, which saves reading them through at
    // each start.
    for (const QFileInfo& file : {program, QFileInfo(program.canonicalPath() + "/pavira.rcc")})
        hash.addData(QString("%1 %2 %3\n")
                         .arg(file.canonicalFilePath())
                         .arg(file.size())
                         .arg(file.lastModified().toMSecsSinceEpoch())
                         .toUtf8());
    for (const QString& file :
         FilesUnder(m_folder + "/documents", {"*.json"}) + FilesUnder(m_folder + "/art", {})) {
        const QByteArray content = Files::Read(file).value_or("");
        // The size comes before the content, so that bytes moved from one file to the next cannot
        // give the same hash. A file that cannot be read counts as empty here.
        hash.addData((file + '\n' + QString::number(content.size()) + '\n').toUtf8());
        hash.addData(content);
    }
    return QString::fromLatin1(hash.result().toHex());
}

void DemoContent::SeedAccounts(Sqlite& sqlite, Accounts& accounts) const
{
    sqlite.Run("CREATE TABLE IF NOT EXISTS seeded_accounts (id TEXT PRIMARY KEY)");
    for (const QJsonValue adult : ReadJson(m_folder + "/accounts.json").array()) {
        const QString id = adult["id"].toString();
        // Asks whether the account was ever seeded, not whether it exists, so a demo account that
        // was deleted is not opened again.
        if (!sqlite.Run("SELECT id FROM seeded_accounts WHERE id = ?", {id}).isEmpty())
            continue;
        if (const auto made = accounts.Create(adult["email"].toString(), adult["password"].toString(), id);
            !made)
            qCWarning(logLocalServices) << "The demo account" << id << "was not opened:" << made.error();
        // Noted even when Create refused, for instance because the address was taken, so the
        // warning comes once and not at each start.
        sqlite.Run("REPLACE INTO seeded_accounts VALUES (?)", {id});
    }
}

QJsonArray DemoContent::Announcements(const QString& name) const
{
    Portraits portraits;
    // Without a folder there is no demo and the list is empty; ReadJson would throw instead.
    return m_folder.isEmpty()
               ? QJsonArray()
               : Expand(ReadJson(m_folder + '/' + name + ".json").array(), portraits).toArray();
}

QMap<QString, Fields> DemoContent::ReadDocuments() const
{
    const QStringList files = FilesUnder(m_folder + "/documents", {"*.json"});
    if (files.isEmpty())
        Fail("There is no content in " + m_folder);

    Portraits portraits;
    QMap<QString, Fields> documents;
    for (const QString& file : files) {
        const QJsonObject content = ReadJson(file).object();
        for (const QString& path : content.keys()) {
            // A document's path has an odd number of slashes: "users/x" has one and
            // "users/x/scores/y" three, while the collection "users" has none.
            if (path.count('/') % 2 == 0 || !content[path].isObject())
                Fail(file + ": \"" + path + "\" is not a document's path followed by its fields");
            // With nothing as the base, every field counts as changed, so files that name the same
            // document are merged. {"a": {"x": 1}} and {"a": {"y": 2}} give both keys; for the
            // same key the later file wins.
            documents[path] = Rebased(documents[path], {}, ToValue(Expand(content[path], portraits)).ToMap());
        }
    }
    return documents;
}

/// Replaces the markers that stand for texts.
QJsonValue DemoContent::Expand(const QJsonValue& json, Portraits& portraits) const
{
    if (json.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : json.toArray())
            array << Expand(element, portraits);
        return array;
    }
    if (!json.isObject())
        return json;

    QJsonObject object = json.toObject();
    // Members are expanded first, so markers may nest: a "$json" can hold a "$date" that is
    // already a text when it is written out.
    for (QJsonValueRef member : object)
        member = Expand(member, portraits);

    // A marker replaces its whole object, and other members beside it are dropped. Slashes are
    // kept as they are: "a b/c.png" becomes "a%20b/c.png".
    if (object.contains("$url"))
        return m_filesUrl + QUrl::toPercentEncoding(object.value("$url").toString(), "/");
    // The number is an offset in days: on 1 March 2024, -1 gives "2024-02-29 00:00:00". Anything
    // that is not a number counts as 0, which is today.
    if (object.contains("$day"))
        return QDate::currentDate().addDays(object.value("$day").toInt()).toString(Qt::ISODate) + " 00:00:00";
    if (object.contains("$date"))
        return QDate::currentDate().addDays(object.value("$date").toInt()).toString(Qt::ISODate);
    if (object.contains("$json"))
        return QString::fromUtf8(
            QJsonDocument::fromVariant(object.value("$json").toVariant()).toJson(QJsonDocument::Compact));
    // A portrait used in several places is drawn and encoded once for each `portraits` map, which
    // lives as long as one reading of the content.
    if (const QString path = object.value("$portrait").toString(); !path.isEmpty())
        return portraits.contains(path) ? portraits[path] : portraits[path] = Portrait(path);
    return object;
}

QString DemoContent::Portrait(const QString& path) const
{
    constexpr int side = 160;
    // Three quarters of 160 is 120, which leaves a margin of 20 around a drawing of that size.
    const QImage drawing = m_files.Draw(path, side * 3 / 4);
    if (drawing.isNull())
        Fail("The demo has no drawing " + path);

    QImage portrait(side, side, QImage::Format_RGB32);
    // The hue comes from the path, so a portrait keeps its background from run to run. The
    // remainder keeps it within 0 to 359, as fromHsv requires: a checksum of 1000 gives hue 280.
    portrait.fill(QColor::fromHsv(qChecksum(path.toUtf8()) % 360, 60, 255));
    // The painter is a temporary that ends with this statement, so the image is finished before it
    // is encoded. For a drawing of 120 by 120 the centres (79, 79) and (59, 59) put it at (20,
    // 20).
    QPainter(&portrait).drawImage(portrait.rect().center() - drawing.rect().center(), drawing);
    return ImageUtility::Texture2DToBytesString(portrait);
}

} // namespace local

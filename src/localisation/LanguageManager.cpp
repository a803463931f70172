/*
 * Keeps the chosen language and its text table, and answers lookups by key. Construction registers
 * the service, then applies the stored language. SetLanguage stores a valid index, has LoadTable
 * rebuild the hash from the packaged JSON, then signals so that binders and QML bindings read
 * again. GetText reads only that hash.
 */
#include "localisation/LanguageManager.h"

#include "foundation/ServiceLocator.h"
#include "localisation/Constants.h"
#include "localisation/Log.h"
#include "localisation/Unescape.h"
#include "platform/Platform.h"
#include "platform/Resources.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The position in this list is the stored index, so Hebrew must stay at 2 to match LANGIT.
struct PackagedLanguages : LanguageManager {
    PackagedLanguages() : LanguageManager({{"fr", "Français"}, {"en", "English"}, {"he", "עברית"}}) {}
};

} // namespace

LanguageManager::LanguageManager(LanguageList languages) : m_langList(std::move(languages))
{
    ServiceLocator::AddService<LanguageManager>(this);
    SetLanguage(Constants::CurrentLang());
}

LanguageManager& LanguageManager::Get()
{
    return Platform::Get().Service<LanguageManager, PackagedLanguages>();
}

LanguageManager* LanguageManager::create(QQmlEngine*, QJSEngine*)
{
    // Without this the QML engine would own the singleton and delete it.
    QJSEngine::setObjectOwnership(&Get(), QJSEngine::CppOwnership);
    return &Get();
}

QString LanguageManager::GetText(const QString& key, const QStringList& inserts) const
{
    QString text = m_localizedTextMenu.value(key);
    // A listed key with an empty text yields that empty text; only an unlisted key comes back as
    // itself.
    if (text.isNull() && !m_localizedTextMenu.contains(key))
        return key;
    for (int i = 0; i < inserts.size(); ++i)
        text.replace('{' + QString::number(i) + '}', inserts[i]);
    return Unescape(text);
}

void LanguageManager::SetLanguage(int language)
{
    // With three languages, 3 or -1 becomes 0, and that 0 is stored.
    m_currentLang = language >= 0 && language < m_langList.size() ? language : 0;
    Settings::Get().SetInt(Constants::KEY_LANG, m_currentLang);
    if (LoadTable())
        emit languageChanged();
}

bool LanguageManager::IsRightToLeft() const
{
    return m_currentLang == Constants::LANGIT;
}

bool LanguageManager::LoadTable()
{
    m_localizedTextMenu.clear();
    const auto table = Resources::LoadText("text/" + CurrentLangName());
    if (!table) {
        qCCritical(logLocalisation).noquote() << "Cannot find " + CurrentLangName() + ".json file!";
        // Counts as loaded, so listeners still refresh and show bare keys from the empty table.
        return true;
    }

    for (const auto& element : QJsonDocument::fromJson(table->toUtf8())["menu"].toArray()) {
        const QJsonObject entry = element.toObject();
        const QString key = entry["key"].toString();
        if (m_localizedTextMenu.contains(key)) {
            qCCritical(logLocalisation) << "The key" << key << "occurs twice in" << CurrentLangName();
            return false;
        }
        m_localizedTextMenu.insert(key, entry["value"].toString());
    }
    qCInfo(logLocalisation) << "Data loaded, dictionaries contains:" << m_localizedTextMenu.size()
                            << "menu entries.";
    return true;
}

#pragma once

#include <QHash>
#include <QQmlEngine>

struct LanguageElement {
    QString key;  ///< Names the table: the packaged text "text/<key>".
    QString name; ///< As its speakers write it.
};
using LanguageList = QList<LanguageElement>;

/// The language service: texts by key, in the chosen language. QML binds to them through `Tr`.
class LanguageManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int currentLang READ CurrentLang NOTIFY languageChanged)
    Q_PROPERTY(QString currentLangName READ CurrentLangName NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ IsRightToLeft NOTIFY languageChanged)

public:
    /// Registers the service and loads the stored language.
    explicit LanguageManager(LanguageList languages);

    /// The run's service, with French, English and Hebrew.
    static LanguageManager& Get();
    static LanguageManager* create(QQmlEngine*, QJSEngine*);

    /// The text with "{0}", "{1}"… filled in and its escapes resolved; the key itself when it has no text.
    Q_INVOKABLE QString GetText(const QString& key, const QStringList& inserts = {}) const;
    /// Stores the choice and reloads the table. An index outside the list means the first language.
    Q_INVOKABLE void SetLanguage(int language);

    int CurrentLang() const { return m_currentLang; }
    QString CurrentLangName() const { return m_langList[m_currentLang].key; }
    const LanguageList& LangList() const { return m_langList; }
    bool IsRightToLeft() const;

signals:
    void languageChanged();

private:
    bool LoadTable();

    LanguageList m_langList;
    QHash<QString, QString> m_localizedTextMenu;
    int m_currentLang = 0;
};

#pragma once

#include "personalisation/shop/PersonalizationBase.h"

/// The picker of one room of the house. Leaving a room keeps its changes.
class RoomPersonalization : public PersonalizationBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* room MEMBER room REQUIRED)
    Q_PROPERTY(QString saveFile MEMBER saveFile REQUIRED)
    Q_PROPERTY(QString lockFile MEMBER lockFile REQUIRED)
    Q_PROPERTY(TileModel* objects READ Objects CONSTANT)
    Q_PROPERTY(QUrl wallpaper MEMBER m_wallpaper NOTIFY wallpaperChanged)

public:
    using PersonalizationBase::PersonalizationBase;

    void LoadLocked() override;
    void LoadData() override;
    void SaveLocked() override;
    void SaveData() override;
    void Quit() override;

    /// Loads the room's records and shows it alone.
    Q_INVOKABLE void Open();
    /// Shows the room and hides its siblings.
    Q_INVOKABLE void ResetObj();
    Q_INVOKABLE void SaveAll();

    /// The furniture from back to front; those that are selected stand in it.
    TileModel* Objects() { return &m_objects; }

    QQuickItem* room = nullptr;
    QString saveFile;
    QString lockFile;

signals:
    void shown();
    void wallpaperChanged();

protected:
    void Apply(Type&, Choice&) override { ShowObjects(); }

private:
    void ReadDataFromSave(const RoomPersonalizationSave& record);
    void ShowObjects();

    TileModel m_objects;
    QUrl m_wallpaper;
};

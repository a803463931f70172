#pragma once

#include "personalisation/shop/Catalogue.h"

#include <QQuickImageProvider>

/// Serves pictures of the avatar in a look that it does not wear yet, so that a tile shows its item tried on.
class LookImageProvider : public QQuickImageProvider
{
public:
    explicit LookImageProvider(Personalization::Catalogue types);

    static void Install(QQmlEngine& engine, const Personalization::Catalogue& types);
    static QUrl Url(const QString& focus, int sexe, const QString& key);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    Personalization::Catalogue m_types;
};

#pragma once

#include "jigsaw/choosers/RuntimeGeneration.h"

/// Lists the jigsaws whose progress is saved, and makes the chosen one again.
class LoadGeneratedPuzzles : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* generationUI MEMBER generationUI)
    Q_PROPERTY(QQuickItem* scroll MEMBER scroll)
    Q_PROPERTY(RuntimeGeneration* generationProcessor MEMBER generationProcessor)
    Q_PROPERTY(QList<QUrl> sourceImages MEMBER sourceImages)
    /// Each has an `image` and a `label`.
    Q_PROPERTY(QVariantList buttons READ Buttons NOTIFY buttonsChanged)

public:
    using Behaviour::Behaviour;

    void CheckSaves();
    QVariantList Buttons() const;
    Q_INVOKABLE void LoadGenerated(int index);
    Q_INVOKABLE void PrepareNewGeneration(const QUrl& image);
    Q_INVOKABLE void CleanupCurrent();
    /// Forgets a jigsaw whose progress is saved.
    Q_INVOKABLE void Cleanup(const QString& puzzleName);

    QQuickItem* generationUI = nullptr;
    QQuickItem* scroll = nullptr;
    RuntimeGeneration* generationProcessor = nullptr;
    QList<QUrl> sourceImages;
    QSize maxPuzzleSize{50, 50}; ///< Exclusive.

signals:
    void buttonsChanged();

protected:
    void Start() override;

private:
    struct Saved {
        QUrl image;
        QSize grid;
    };

    QList<Saved> m_loadDatas;
};

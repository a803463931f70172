#pragma once

#include <QColor>
#include <QImage>
#include <QObject>

namespace Zult::SketchAndTint::Logic {

/// One choice of a tool: a colour, a gradient, or a picture of the emoji set to stamp or to repeat.
class ToolContent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString sprite MEMBER sprite CONSTANT)
    Q_PROPERTY(QVariantList colors READ Colors CONSTANT)
    Q_PROPERTY(QColor mainColor READ MainColor CONSTANT)

public:
    using QObject::QObject;

    QColor MainColor() const { return gradientColor.first(); }
    QVariantList Colors() const { return {gradientColor.begin(), gradientColor.end()}; }
    /// The sprite, drawn that many pixels wide and high.
    QImage Render(int side) const;

    QString name; ///< A text key.
    QList<QColor> gradientColor;
    QString sprite;
};

class Tool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(bool drawsLines READ DrawsLines CONSTANT)
    Q_PROPERTY(QVariantList contents READ Contents CONSTANT)
    Q_PROPERTY(Zult::SketchAndTint::Logic::ToolContent* worn MEMBER worn NOTIFY wornChanged)

public:
    enum class ToolFeature { Line, Fill, Stamp, Hand };

    using QObject::QObject;

    /// The tools of the screen, in the order of their buttons.
    static QList<Tool*> MakeAll(QObject* parent);

    bool DrawsLines() const { return feature == ToolFeature::Line; }
    QVariantList Contents() const { return QVariant::fromValue(contents).value<QVariantList>(); }
    /// Its button shows the content of that index, if it has one.
    void Wear(qsizetype index);

    QString name; ///< Names its picture and, after "tool_", its text.
    ToolFeature feature = ToolFeature::Line;
    bool createPaintLines = false;
    bool roundedEdges = true; ///< A tap leaves a dot.
    bool repeatedTexture = false;
    bool grainy = false;
    double lineThicknessFactor = 1;
    QString audioClip;
    QList<ToolContent*> contents;
    ToolContent* worn = nullptr;

signals:
    void wornChanged();
};

} // namespace Zult::SketchAndTint::Logic

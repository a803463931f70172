/*
 * Builds the fixed set of tools and the contents that each one offers. The lists of choices are
 * plain data, which MakeAll turns into objects owned by their tool, itself owned by the given
 * parent. Contents draw their icon on demand at the size asked for.
 */
#include "drawing/sketch_and_tint/Tool.h"

#include "drawing/common/Paints.h"

#include <QSvgRenderer>

namespace Zult::SketchAndTint::Logic {

namespace {

/// What a content's button is to offer.
struct Choice {
    QString name;
    // Never empty in the lists below, because MainColor takes the first.
    QList<QColor> colors;
    // The icon's file name without its ending; only the textures and stamps set it.
    QString sprite;
};

QList<Choice> Colours()
{
    QList<Choice> choices;
    for (const Paint& paint : paints) {
        if (paint.basic)
            choices << Choice{paint.name, {paint.color}};
    }
    return choices;
}

// Six digits are enough, as a QColor made from such a number ignores the alpha part and is opaque.
QList<Choice> Gradients()
{
    return {{"gradient_rainbow", {0xF03A47, 0xFF8A2B, 0xFFD93B, 0x4CCB5A, 0x35B6F2, 0x4B62E8, 0xB04FE0}},
            {"gradient_fire", {0xFF8A2B, 0xFFE14D, 0xFF8A2B, 0xE5262F}},
            {"gradient_candy", {0xFF9CC6, 0xFFF0A3, 0xA5F0D0, 0xA9D6FF, 0xD2B4FF}},
            {"gradient_forest", {0x9BDE4A, 0xE3EE58, 0x1FA85B, 0x11704A}},
            {"gradient_sea", {0x2BD0C0, 0xA6ECFF, 0x2F7BEA, 0x283C9B}},
            {"gradient_fairy", {0x8E4FE0, 0xE63CA5, 0xFFB3DA, 0x5B3FC4}}};
}

QList<Choice> Sprites(std::initializer_list<std::pair<QString, QRgb>> icons)
{
    QList<Choice> choices;
    // The text key uses underscores while the file name keeps its hyphens: "four-leaf-clover" is
    // named "picture_four_leaf_clover".
    for (const auto& [icon, color] : icons)
        choices << Choice{"picture_" + QString(icon).replace('-', '_'), {color}, icon};
    return choices;
}

QList<Choice> Textures()
{
    return Sprites({{"red-heart", 0xF03A47},
                    {"maple-leaf", 0xFF8A2B},
                    {"star", 0xFFC93C},
                    {"four-leaf-clover", 0x9BDE4A},
                    {"evergreen-tree", 0x1FA85B},
                    {"snowflake", 0x7FD4FF},
                    {"droplet", 0x2F7BEA},
                    {"musical-notes", 0x8E4FE0},
                    {"cherry-blossom", 0xFF9CC6},
                    {"paw-prints", 0x98592F},
                    {"lady-beetle", 0x2E2A3A},
                    {"sparkles", 0xFFC93C}});
}

QList<Choice> Stamps()
{
    return Sprites({{"strawberry", 0xF03A47},
                    {"lion", 0xFF8A2B},
                    {"sun", 0xFFC93C},
                    {"turtle", 0x9BDE4A},
                    {"parrot", 0x1FA85B},
                    {"dolphin", 0x7FD4FF},
                    {"butterfly", 0x2F7BEA},
                    {"unicorn", 0x8E4FE0},
                    {"tulip", 0xFF9CC6},
                    {"teddy-bear", 0x98592F},
                    {"rocket", 0x2E2A3A},
                    {"crown", 0xFFC93C}});
}

} // namespace

QImage ToolContent::Render(int side) const
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; zero makes them transparent, so that only the icon
    // shows.
    image.fill(0);
    QPainter painter(&image);
    // Without a target rectangle the renderer fills the whole image, so an icon that is not square
    // would be stretched.
    QSvgRenderer(":/img/icons/" + sprite + ".svg").render(&painter);
    return image;
}

// The order counts beyond the buttons: GameManager starts with the tool at index 1.
QList<Tool*> Tool::MakeAll(QObject* parent)
{
    QList<Tool*> tools;
    const auto add = [&](const QString& name, ToolFeature feature, const QList<Choice>& choices) -> Tool& {
        // The reference is to the tool on the heap and not to the list's entry, so it stays good
        // while the list grows.
        Tool& tool = *tools.emplace_back(new Tool(parent));
        tool.name = name;
        tool.feature = feature;
        for (const Choice& choice : choices) {
            ToolContent& content = *tool.contents.emplace_back(new ToolContent(&tool));
            content.name = choice.name;
            content.gradientColor = choice.colors;
            content.sprite = choice.sprite;
        }
        // Does nothing for a tool without contents, whose `worn` stays null.
        tool.Wear(0);
        return tool;
    };

    Tool& pencil = add("pencil", ToolFeature::Line, Colours());
    pencil.grainy = true;
    // The factor multiplies the chosen thickness, so tools differ in width at the same setting: at
    // 0.85 the rainbow is 0.85 * 1.3 = 1.105 units wide.
    pencil.lineThicknessFactor = 0.45;
    add("brush", ToolFeature::Line, Colours());
    add("drips", ToolFeature::Line, Colours()).createPaintLines = true;
    add("rainbow", ToolFeature::Line, Gradients()).lineThicknessFactor = 1.3;
    Tool& texture = add("texture", ToolFeature::Line, Textures());
    texture.repeatedTexture = true;
    // A tap with this tool is discarded instead of becoming a dot.
    texture.roundedEdges = false;
    texture.lineThicknessFactor = 2.2;
    add("stamp", ToolFeature::Stamp, Stamps()).audioClip = "stamp";
    add("fill", ToolFeature::Fill, Colours()).audioClip = "fill";
    // Having no contents, it leaves the content in hand untouched when it is chosen.
    add("hand", ToolFeature::Hand, {});
    return tools;
}

void Tool::Wear(qsizetype index)
{
    // A tool with fewer contents keeps what it wears: index 11 changes nothing for the six
    // gradients. The index must not be negative; callers pass 0 or one that was already found in
    // the current tool.
    if (index >= contents.size())
        return;
    worn = contents[index];
    emit wornChanged();
}

} // namespace Zult::SketchAndTint::Logic

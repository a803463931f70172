/*
 * Makes the classes of the two drawing tools known to QML from outside their own headers. The
 * structs carry no data or behaviour: QML_FOREIGN points a registration at the real class and
 * QML_NAMED_ELEMENT gives it the name to use in QML. Types from FillForms take the prefix
 * Colouring, those from SketchAndTint the prefix Sketch, so a new class of either tool needs a
 * struct here that follows suit.
 */
#pragma once

#include "drawing/fill_forms/GameManager.h"
#include "drawing/fill_forms/ShapesTable.h"
#include "drawing/sketch_and_tint/Logo.h"
#include "drawing/sketch_and_tint/ShapesCanvas.h"
#include "drawing/sketch_and_tint/ShapesTable.h"

// The two tools have classes of the same names, each in its own namespace. QML has no such thing, and knows
// them by these names.

struct ColouringGameManager {
    // Q_GADGET makes moc read the struct; the two macros below depend on that to register
    // anything.
    Q_GADGET
    QML_FOREIGN(Zult::FillForms::GameManager)
    QML_NAMED_ELEMENT(ColouringGameManager)
};

struct ColouringShapesManager {
    Q_GADGET
    QML_FOREIGN(Zult::FillForms::ShapesManager)
    QML_NAMED_ELEMENT(ColouringShapesManager)
};

struct ColouringShapesTable {
    Q_GADGET
    QML_FOREIGN(Zult::FillForms::ShapesTable)
    QML_NAMED_ELEMENT(ColouringShapesTable)
};

struct SketchGameManager {
    Q_GADGET
    QML_FOREIGN(Zult::SketchAndTint::Logic::GameManager)
    QML_NAMED_ELEMENT(SketchGameManager)
};

struct SketchShapesManager {
    Q_GADGET
    QML_FOREIGN(Zult::SketchAndTint::Logic::ShapesManager)
    QML_NAMED_ELEMENT(SketchShapesManager)
};

struct SketchShapesTable {
    Q_GADGET
    QML_FOREIGN(Zult::SketchAndTint::Logic::ShapesTable)
    QML_NAMED_ELEMENT(SketchShapesTable)
};

struct SketchShapesCanvas {
    Q_GADGET
    QML_FOREIGN(Zult::SketchAndTint::Logic::ShapesCanvas)
    QML_NAMED_ELEMENT(SketchShapesCanvas)
};

struct SketchTool {
    Q_GADGET
    QML_FOREIGN(Zult::SketchAndTint::Logic::Tool)
    QML_NAMED_ELEMENT(SketchTool)
};

struct SketchToolContent {
    Q_GADGET
    QML_FOREIGN(Zult::SketchAndTint::Logic::ToolContent)
    QML_NAMED_ELEMENT(SketchToolContent)
};

struct SketchLogo {
    Q_GADGET
    QML_FOREIGN(Zult::SketchAndTint::Logic::Logo)
    QML_NAMED_ELEMENT(SketchLogo)
};

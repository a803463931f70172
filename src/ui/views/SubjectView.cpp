/*
 * Selects the view and, without waiting for it, flies a still copy of the subject to
 * `localSubject`. `fly` sets the copy's size, scale and place for a progress from 0 to 1, and
 * `land` settles whether the subject is seen again.
 */
#include "ui/views/SubjectView.h"

#include "foundation/Extension.h"
#include "ui/views/ViewStack.h"

namespace {

// The copy is a texture taken once (`live: false`), owned and drawn by `parent`, so it lasts as
// long as that does.
QQuickItem* MakeCopy(QQuickItem* subject, QQuickItem* parent)
{
    QQmlComponent snapshot(qmlEngine(subject));
    snapshot.setData("import QtQuick; ShaderEffectSource { objectName: 'subjectCopy'; live: false }",
                     QUrl("qrc:/SubjectCopy.qml"));
    auto* copy = qobject_cast<QQuickItem*>(
        snapshot.createWithInitialProperties({{"sourceItem", QVariant::fromValue(subject)}}));
    copy->setParent(parent);
    copy->setParentItem(parent);
    return copy;
}

QPointF CentreIn(const QQuickItem* item, const QQuickItem* frame)
{
    // Mapping the centre, not the corner, keeps the result right for items scaled about their
    // centre.
    return item->mapToItem(frame, item->boundingRect().center());
}

} // namespace

void SubjectView::Display(QQuickItem* subject)
{
    constexpr double flightTime = 0.5;
    Select();
    auto* copy = MakeCopy(subject, Container());
    subject->setVisible(false);

    // The subject's centre, size and scale are read once, here, so the flight needs nothing more
    // of the subject.
    const auto fly = [this, copy, start = CentreIn(subject, Container()), size = subject->size(),
                      scale = subject->scale()](double t) {
        copy->setSize(size + (localSubject->size() - size) * t);
        copy->setScale(std::lerp(scale, localSubject->scale(), t));
        // The target is mapped afresh at each step, so the copy still lands right if
        // `localSubject` moves during the flight.
        const QPointF centre = start + (CentreIn(localSubject, Container()) - start) * t;
        // A position is a top left corner: a copy of 40 by 60 centred on (100, 100) goes to (80,
        // 70).
        copy->setPosition(centre - copy->boundingRect().center());
    };
    // The subject may be destroyed during the flight, hence the guarded pointer.
    const auto land = [this, subject = QPointer(subject)] {
        if (subject)
            subject->setVisible(resetSubjectAtEnd);
    };
    // Lays the copy over the spot the subject has just left, without waiting for the fade's first
    // step.
    fly(0);
    // The view itself is still switched off while its predecessor hides.
    Extension::StartFadeCoroutine(viewStack ? static_cast<Behaviour*>(viewStack) : this, 0, 1, flightTime, 0,
                                  FadeMode::Decelerating, fly, land);
}

/*
 * Keeps a current page and a scroll offset whose goal is page times pitch. Buttons and drags end
 * in GoToGroup, which sets the page and asks for updates; Update then eases the offset to the goal
 * and stops there. A drag suspends that glide and moves the offset directly.
 */
#include "drawing/album/ScrollSlider.h"

#include "drawing/Log.h"
#include "drawing/common/Easing.h"
#include "platform/Clock.h"

namespace {
constexpr double lerpSpeed = 8;
constexpr double swipeSpeed = 350;
constexpr double snapDistance = 5;
constexpr double trailSeconds = 0.1;
} // namespace

void ScrollSlider::Init(int groupCount, int groupIndex)
{
    if (groupCount == 0)
        qCWarning(logDrawing) << "No groups found";
    m_count = groupCount;
    GoToGroup(groupIndex);
    ScrollTo(m_index * m_pitch);
}

void ScrollSlider::GoToGroup(int index)
{
    m_index = std::clamp(index, 0, std::max(m_count - 1, 0));
    SetUpdating(true);
    emit groupChanged();
}

void ScrollSlider::Turn(int step)
{
    // The added count keeps the remainder from going negative: of 5 pages, page 0 with step -1
    // gives 4. Without looping, GoToGroup's clamp stops the turn.
    GoToGroup(loop && m_count > 0 ? (m_index + step + m_count) % m_count : m_index + step);
}

void ScrollSlider::SetPitch(double pitch)
{
    // At least 1, as OnDragEnd divides by it.
    m_pitch = std::max(pitch, 1.0);
    m_scroll = m_index * m_pitch;
    emit scrolled();
}

void ScrollSlider::OnDragBegin()
{
    SetUpdating(false);
    m_scrollAtDrag = m_scroll;
    m_trail.clear();
}

void ScrollSlider::OnDrag(double travel)
{
    m_trail.emplace_back(Clock::Get().RealTime(), travel);
    ScrollTo(m_scrollAtDrag - travel);
}

void ScrollSlider::OnDragEnd()
{
    const double now = Clock::Get().RealTime();
    m_trail.removeIf([now](const auto& sample) { return now - sample.first > trailSeconds; });
    const double seconds = m_trail.isEmpty() ? 0 : now - m_trail.first().first;
    // Travel from -10 to -50 within 0.08 s gives -500, a swipe to the next page.
    const double velocity = seconds > 0 ? (m_trail.last().second - m_trail.first().second) / seconds : 0;
    if (std::abs(velocity) > swipeSpeed)
        Turn(velocity < 0 ? 1 : -1);
    else
        GoToGroup(qRound(m_scroll / m_pitch));
}

void ScrollSlider::Update()
{
    const double goal = m_index * m_pitch;
    const double scroll = std::lerp(m_scroll, goal, EasingStep(lerpSpeed, Clock::Get().DeltaTime()));
    const bool arrived = std::abs(scroll - goal) <= snapDistance;
    ScrollTo(arrived ? goal : scroll);
    SetUpdating(!arrived);
}

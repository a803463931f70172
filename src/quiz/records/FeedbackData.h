#pragma once

#include <QString>

/// What the explanation shows after an answer. `FeedbackData{text}` holds a text alone.
struct FeedbackData {
    QString feedbackText;
    QString feedbackImage;
    QString feedbackVideo;
    QString feedbackAudio; ///< A typed audio URL.

    /// Stands in for a feedback that the content lacks.
    static FeedbackData Missing() { return {QString("")}; }

    /// An absent field does no harm; one that is there and empty leaves the feedback unfilled.
    bool isFilled() const
    {
        const auto blank = [](const QString& text) { return !text.isNull() && text.isEmpty(); };
        return !blank(feedbackText) && !blank(feedbackImage) && !blank(feedbackVideo) &&
               !blank(feedbackAudio);
    }
};

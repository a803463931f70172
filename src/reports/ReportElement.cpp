/*
 * Fills a tile with the average of the child's best percentages, reading the quizzes one after the
 * other. Each calcPercentage adds to percentage_sum and nb_quiz, and initPercentage makes the text
 * from them at the end.
 */
#include "reports/ReportElement.h"

#include "accounts/Session.h"
#include "quiz/content/KnownScores.h"
#include "quiz/content/Readers.h"
#include "quiz/rules/Scoring.h"
#include "reports/Log.h"

void ReportElement::Restart(const QString& name, const QList<QuizPtr>& quizzes)
{
    // Tiles are reused, and a reading still under way would add its scores to the sums cleared
    // below.
    StopAllCoroutines();
    quizName = name;
    percentage.clear();
    percentage_sum = 0;
    nb_quiz = 0;
    emit changed();
    StartCoroutine(initPercentage(quizzes));
}

Routine ReportElement::initPercentage(QList<QuizPtr> quizzes)
{
    for (const QuizPtr& quiz : quizzes) {
        if (const auto read = co_await calcPercentage(quiz); !read) {
            qCWarning(logReports) << "A score could not be read:" << read.error();
            // The text stays empty: an average over only some of the quizzes would mislead.
            co_return;
        }
    }
    // The cast drops the decimals: 50 and 75 average 62.5 and show as "62 %".
    if (nb_quiz > 0)
        Assign(percentage, QString::number(int(percentage_sum / float(nb_quiz))) + " %",
               &ReportElement::changed);
}

Task<> ReportElement::calcPercentage(QuizPtr pQuiz)
{
    const auto scores = co_await KnownScores::Read(pQuiz->id_quiz, Session::player->Id_joueur);
    if (!scores)
        co_return scores.error();
    // -1 means that no usable score was found, whereas a best score of 0 counts in the average.
    int best = -1;
    for (const DocumentSnapshot& document : *scores) {
        if (const auto score = Readers::ReadScore(document); score && document.Contains("point"))
            best = std::max(best, score->point);
    }
    if (const int total = Scoring::TotalPoints(*pQuiz); total > 0 && best >= 0 && best <= total) {
        percentage_sum += float(best) * 100 / float(total);
        ++nb_quiz;
    }
    co_return {};
}

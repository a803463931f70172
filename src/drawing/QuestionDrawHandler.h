#pragma once

#include "drawing/common/AShapesManager.h"
#include "media/pictures/ImageDownloader.h"
#include "quiz/questions/AQuestionHandler.h"
#include "quiz/records/QuestionData.h"
#include "ui/widgets/GallerySaver.h"

class ScoreRecord;

/// The "drawing" kind: a picture to colour and to draw on. The child moves at will between the preview and
/// the two tools; a result goes into a tool through `imageModified`, and comes out into the preview.
class QuestionDrawHandler : public AQuestionHandler
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ImageDownloader* imageDownloader MEMBER imageDownloader)
    Q_PROPERTY(AShapesManager* coloringManager MEMBER coloringManager)
    Q_PROPERTY(AShapesManager* drawingManager MEMBER drawingManager)
    Q_PROPERTY(GallerySaver* gallerySaver MEMBER gallerySaver)
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY modeChanged)
    Q_PROPERTY(QImage imageToDraw READ ImageToDraw NOTIFY previewChanged)
    Q_PROPERTY(bool judged MEMBER m_judged NOTIFY judgedChanged)
    Q_PROPERTY(QString notice MEMBER m_notice NOTIFY noticeChanged)
    Q_PROPERTY(bool uploadFailed MEMBER m_uploadFailed NOTIFY noticeChanged)

public:
    enum Mode { Preview, Coloring, Drawing };
    Q_ENUM(Mode)

    using AQuestionHandler::AQuestionHandler;

    void SetQuestion(QuestionPtr pQuestionData) override;
    void DisplayQuestion() override;
    void DisplayAnswer() override;
    void Submit() override;
    void DisplayFeedback() override;
    void DisplayExplanation() override;

    /// Takes the picture of the tool that is open, if one is, and shows the preview or the other tool.
    Q_INVOKABLE void SwitchTo(QuestionDrawHandler::Mode mode);
    Q_INVOKABLE void SaveImageToGallery();

    /// The preview's picture, which is what is saved and uploaded. Null until the question's has come.
    QImage ImageToDraw() const { return m_imageToDraw; }

    ImageDownloader* imageDownloader = nullptr;
    AShapesManager* coloringManager = nullptr;
    AShapesManager* drawingManager = nullptr;
    GallerySaver* gallerySaver = nullptr;

signals:
    void modeChanged();
    void previewChanged();
    void judgedChanged();
    void noticeChanged();

protected:
    void Awake() override;

private:
    /// It runs to its end even if the scene does not last that long.
    static Routine SendForCorrection(QPointer<QuestionDrawHandler> handler,
                                     std::shared_ptr<ScoreRecord> record,
                                     std::shared_ptr<QuestionDrawData> question, QImage picture);

    AShapesManager* ToolOf(Mode mode) const;
    void TakeQuestionPicture(const QImage& picture);
    void SetPreview(const QImage& picture);
    void ShowNotice(const QString& text, bool failed = false);
    void UploadEnded(bool succeeded);
    Routine HideNoticeSoon();

    std::shared_ptr<QuestionDrawData> currentQuestion;
    Mode m_mode = Preview;
    QImage m_imageToDraw;
    bool m_revealed = false;
    bool m_judged = false;
    QString m_notice;
    bool m_uploadFailed = false;
    RoutineHandle m_noticeTimer;
};

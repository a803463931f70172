#pragma once

#include "media/sounds/SoundBar.h"
#include "quiz/questions/AQuestionHandler.h"
#include "quiz/questions/open/VoiceRecorder.h"
#include "quiz/rules/Attachments.h"
#include "ui/widgets/GallerySaver.h"

class ScoreRecord;

/// The open answer: a typed text and, when a teacher corrects it, a recording, a photo and files.
///
/// The quiz moves on only once the files and the answer are stored. The countdown stands still meanwhile, and
/// also during a recording and while the device shows a screen of its own.
class QuestionOpenHandler : public AQuestionHandler
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VoiceRecorder* recorder MEMBER recorder)
    Q_PROPERTY(SoundBar* audioPreview MEMBER audioPreview)
    Q_PROPERTY(GallerySaver* gallerySaver MEMBER gallerySaver)

    Q_PROPERTY(QString textAnswer MEMBER m_textAnswer NOTIFY textAnswerChanged)
    Q_PROPERTY(int page MEMBER m_page NOTIFY pageChanged)
    Q_PROPERTY(int pageCount MEMBER m_pageCount NOTIFY pageChanged)
    Q_PROPERTY(bool autoCorrect MEMBER m_autoCorrect NOTIFY questionChanged)
    Q_PROPERTY(Look look MEMBER m_look NOTIFY lookChanged)
    Q_PROPERTY(bool submitting MEMBER m_submitting NOTIFY submittingChanged)
    Q_PROPERTY(QString noticeText MEMBER m_noticeText NOTIFY noticeChanged)
    Q_PROPERTY(Notice notice MEMBER m_notice NOTIFY noticeChanged)

    Q_PROPERTY(Panel panel MEMBER m_panel NOTIFY panelChanged)
    Q_PROPERTY(bool microphoneMissing MEMBER m_microphoneMissing NOTIFY panelChanged)
    Q_PROPERTY(QImage photo MEMBER m_photo NOTIFY attachmentsChanged)
    Q_PROPERTY(bool canSavePhoto MEMBER m_photoFromCamera NOTIFY attachmentsChanged)
    /// The names of the picked files that are attached.
    Q_PROPERTY(QString fileNames READ FileNames NOTIFY attachmentsChanged)

public:
    /// Of the text field.
    enum Look { Answering, Good, Bad, Sent };
    Q_ENUM(Look)
    enum Notice { Uploading, Finished, Failed };
    Q_ENUM(Notice)
    enum Panel { NoPanel, RecordPanel, CameraPanel };
    Q_ENUM(Panel)

    using AQuestionHandler::AQuestionHandler;

    void SetQuestion(QuestionPtr pQuestionData) override;
    void DisplayQuestion() override;
    void Submit() override;
    void DisplayFeedback() override;
    /// An answer that was submitted is still sent.
    void Abandon() override;

    Q_INVOKABLE void NextPage() { ShowPage(std::min(m_page + 1, m_pageCount)); }
    Q_INVOKABLE void PreviousPage() { ShowPage(std::max(m_page - 1, 1)); }

    Q_INVOKABLE void OpenRecordPhonePanel() { ShowPanel(RecordPanel); }
    Q_INVOKABLE void CloseRecordPhonePanel() { ShowPanel(NoPanel); }
    Q_INVOKABLE void DoRecordButtonClick();
    Q_INVOKABLE void DoStopButtonClick();

    Q_INVOKABLE void OpenCameraPhonePanel() { ShowPanel(CameraPanel); }
    Q_INVOKABLE void CloseCameraPhonePanel() { ShowPanel(NoPanel); }
    Q_INVOKABLE void AddPhotoMedia();
    /// Attaches nothing: a video can only be picked as a file.
    Q_INVOKABLE void AddCaptureVideoMedia();
    Q_INVOKABLE void SaveImageToGallery() { gallerySaver->Save(m_photo, "Photo"); }
    /// Opens the file picker.
    Q_INVOKABLE void AddMedia() { Capture(PickMedia()); }

    QString FileNames() const { return m_fileNames.values().join(", "); }

    VoiceRecorder* recorder = nullptr;
    SoundBar* audioPreview = nullptr;
    GallerySaver* gallerySaver = nullptr;

signals:
    void textAnswerChanged();
    void pageChanged();
    void lookChanged();
    void submittingChanged();
    void noticeChanged();
    void panelChanged();
    void attachmentsChanged();

protected:
    void Start() override;

private:
    void ShowPage(int page) { Assign(m_page, page, &QuestionOpenHandler::pageChanged); }
    void HoldCountdownIfBusy() { FreezeTimer(m_submitting || m_capturing || recorder->IsRecording()); }

    // Submission.
    Routine SubmitAnswer();
    Task<> SendMedias(QList<Attachments::Upload> uploads, int turn);
    void SetSubmitting(bool submitting);
    /// Any notice but `Uploading` goes by itself.
    void Notify(Notice notice, const QString& text);

    // Attachments: QuestionOpenAttachments.cpp.
    void ShowPanel(Panel panel);
    void Capture(Routine capture);
    Routine WhileHoldingCountdown(Routine capture);
    void EndCaptures();
    Routine GetImageFromCamera();
    Routine PickMedia();
    void Attach(const Attachments::Kind& kind, const QByteArray& bytes, const QString& fileName = {});
    void SetPreview(const AudioClip& clip);

    std::shared_ptr<QuestionOpenData> m_question;
    int m_turn = 0; ///< Changes when a question is left, so that its submission no longer touches the screen.
    QString m_textAnswer;
    int m_page = 1;
    int m_pageCount = 1;
    bool m_autoCorrect = true;
    Look m_look = Answering;
    bool m_submitting = false;
    QString m_noticeText;
    Notice m_notice = Uploading;
    RoutineHandle m_noticeEnd;

    Attachments m_attachments;
    QMap<Attachments::Slot, QString> m_fileNames;
    QImage m_photo;
    bool m_photoFromCamera = false;
    Panel m_panel = NoPanel;
    bool m_microphoneMissing = false;
    bool m_capturing = false;
    RoutineHandle m_capture;
};

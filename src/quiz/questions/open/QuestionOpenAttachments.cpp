// The half of QuestionOpenHandler that fills the attachment slots.

#include "platform/Background.h"
#include "platform/Files.h"
#include "platform/native/DeviceDialogs.h"
#include "quiz/Log.h"
#include "quiz/questions/open/QuestionOpenHandler.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The image writer opens the buffer itself, so no open call is needed. Saving a null image fails,
// which is how an empty picture becomes the error.
Result<QByteArray> EncodePng(const QImage& picture)
{
    // Memory only: the PNG never touches the disk on its way to the attachment.
    QBuffer png;
    if (!picture.save(&png, "PNG"))
        return Error{"There is no picture"};
    return png.data();
}

/// Null for a file that is no picture.
Result<QImage> ThumbnailOf(const QString& path)
{
    // The box is square, so the limit still holds when the auto transform turns a picture by a
    // quarter.
    constexpr QSize largest(1024, 1024);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The scaled size is set before reading, so the full picture need not be kept in memory. A
    // 4000x3000 file is bounded to 1024x1024, then fitted to 1024x768. A 640x480 file is bounded
    // to its own size and stays as it is, so nothing is enlarged.
    reader.setScaledSize(reader.size().scaled(reader.size().boundedTo(largest), Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

void QuestionOpenHandler::ShowPanel(Panel panel)
{
    // Opening or closing a panel also clears the microphone warning, and the one signal announces
    // both properties.
    m_panel = panel;
    m_microphoneMissing = false;
    emit panelChanged();
}

void QuestionOpenHandler::DoRecordButtonClick()
{
    if (recorder->IsRecording())
        return;
    qCInfo(logQuiz) << "=============== AddVoiceMedia ====================";
    // A preview still playing would sound into the new recording.
    audioPreview->Stop();
    const auto started = recorder->StartRecording();
    if (!started)
        qCWarning(logQuiz) << "Cannot record:" << started.error();
    // A start that succeeds also clears the warning left by an earlier failure.
    Assign(m_microphoneMissing, !started, &QuestionOpenHandler::panelChanged);
}

// Reached from the button and from the recorder's `timeUp`. Whichever comes second finds no
// recording and must not replace the attached one with an empty list.
void QuestionOpenHandler::DoStopButtonClick()
{
    if (!recorder->IsRecording())
        return;
    const QList<float> samples = recorder->StopRecording();
    // Raw samples, whatever the type says: the teacher's tool receives them so.
    Attach({Attachments::Audio, "audio/mpeg"}, Attachments::RecordingBytes(samples));
    // The preview is built from the samples themselves, at the rate they were recorded with, and
    // not from the attached bytes.
    SetPreview(AudioClip::FromSamples(samples, VoiceRecorder::frequency, "RecordedSound"));
    audioPreview->Play();
    CloseRecordPhonePanel();
}

void QuestionOpenHandler::AddPhotoMedia()
{
    qCInfo(logQuiz) << "=============== AddPhotoMedia ====================";
    Capture(GetImageFromCamera());
}

void QuestionOpenHandler::AddCaptureVideoMedia()
{
    qCInfo(logQuiz) << "=============== AddCaptureVideoMedia ====================";
}

Routine QuestionOpenHandler::GetImageFromCamera()
{
    const auto picture = co_await DeviceDialogs::Get().TakePhoto();
    if (!picture) {
        qCWarning(logQuiz) << "Capture image using camera failed with error. Error:" << picture.error();
        co_return;
    }
    qCInfo(logQuiz) << "Capture image using camera finished successfully.";
    // Encoding runs in the background on its own copy of the image. The members are written only
    // once it has succeeded, so a failure leaves the previous photo attached and shown.
    const auto png =
        co_await RunInBackground<QByteArray>([picture = *picture] { return EncodePng(picture); });
    if (!png) {
        qCWarning(logQuiz) << "----- err picture";
        co_return;
    }
    m_photo = *picture;
    m_photoFromCamera = true;
    // Comes after the two photo members, because its `attachmentsChanged` is also their
    // notification.
    Attach({Attachments::Image, "image/png"}, *png);
    qCInfo(logQuiz) << "=============== end picture ====================";
}

// The extension alone decides the slot, and it is checked before the file is read. Each early
// return leaves the attachments and previews as they were.
Routine QuestionOpenHandler::PickMedia()
{
    const auto picked = co_await DeviceDialogs::Get().PickFile(Attachments::AllowedMimeTypes());
    if (!picked)
        co_return;
    const QString path = *picked;
    qCInfo(logQuiz).noquote() << " path :" << path;
    const auto kind = Attachments::KindOf(path);
    if (!kind) {
        qCWarning(logQuiz) << "A file of this extension cannot be attached";
        co_return;
    }
    const auto bytes = co_await RunInBackground<QByteArray>([path] { return Files::Read(path); });
    if (!bytes) {
        qCWarning(logQuiz) << bytes.error();
        co_return;
    }

    // The previews show what will be sent, not what the file replaces.
    if (kind->slot == Attachments::Image) {
        // A picture that cannot be decoded gives an empty preview, yet its bytes are still
        // attached below.
        m_photo = (co_await RunInBackground<QImage>([path] { return ThumbnailOf(path); })).value_or({});
        m_photoFromCamera = false;
    } else if (kind->slot == Attachments::Audio) {
        SetPreview(AudioClip::FromData(*bytes).value_or({}));
    }
    Attach(*kind, *bytes, QFileInfo(path).fileName());
}

void QuestionOpenHandler::Capture(Routine capture)
{
    // One capture at a time: they share `m_capture` and `m_capturing`, and a second would release
    // the countdown while the first still runs.
    if (!m_capturing)
        m_capture = StartCoroutine(WhileHoldingCountdown(std::move(capture)));
}

Routine QuestionOpenHandler::WhileHoldingCountdown(Routine capture)
{
    m_capturing = true;
    // The flag must change before this call, here and after the wait, since the call reads it to
    // freeze or release the countdown.
    HoldCountdownIfBusy();
    AllowSubmit(false);
    co_await std::move(capture);
    m_capturing = false;
    HoldCountdownIfBusy();
    AllowSubmit(true);
}

void QuestionOpenHandler::EndCaptures()
{
    // A stopped routine does not get to its own clean-up, so the flag is reset by hand. That comes
    // before the recorder stops, whose signal makes the countdown look at the flag again. The
    // samples returned are dropped.
    m_capture.Stop();
    m_capturing = false;
    recorder->StopRecording();
    ShowPanel(NoPanel);
}

void QuestionOpenHandler::Attach(const Attachments::Kind& kind, const QByteArray& bytes,
                                 const QString& fileName)
{
    m_attachments.Attach(kind, bytes);
    // A photo or recording comes without a name, so the name of a picked file that it replaces in
    // the slot has to go.
    if (fileName.isEmpty())
        m_fileNames.remove(kind.slot);
    else
        m_fileNames[kind.slot] = fileName;
    emit attachmentsChanged();
}

void QuestionOpenHandler::SetPreview(const AudioClip& clip)
{
    audioPreview->Stop();
    audioPreview->audioSource->SetClip(clip);
    audioPreview->InitSoundBar();
}

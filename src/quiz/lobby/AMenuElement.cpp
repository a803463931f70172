#include "quiz/lobby/AMenuElement.h"

#include "quiz/Log.h"

namespace {

/// A download URL's query holds its access token, which stays out of the log.
QString ForLog(const QString& url)
{
    return url.isEmpty() ? "no url" : '|' + url.section('?', 0, 0) + '|';
}

} // namespace

void AMenuElement::Setup(const QString& pText, const QString& pImgUrl, const QString& pSoundUrl)
{
    m_text = pText;
    m_imgUrl = pImgUrl;
    m_soundUrl = pSoundUrl;
    qCInfo(logQuiz).noquote() << pText;
    qCInfo(logQuiz).noquote() << "ImgUrl:" << ForLog(pImgUrl);
    qCInfo(logQuiz).noquote() << "SoundUrl:" << ForLog(pSoundUrl);
}

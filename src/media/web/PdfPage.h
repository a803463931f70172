#pragma once

#include "media/web/WebviewController.h"

/// The picture of one page of the browser's document, drawn again when its width in pixels changes.
class PdfPage : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebviewController* browser MEMBER browser REQUIRED)
    Q_PROPERTY(int page MEMBER page REQUIRED)
    Q_PROPERTY(int width MEMBER m_width WRITE SetWidth)
    Q_PROPERTY(QImage image READ Image NOTIFY imageChanged)

public:
    using Behaviour::Behaviour;

    void SetWidth(int width);
    QImage Image() const { return m_image; }

    WebviewController* browser = nullptr;
    int page = 0;

signals:
    void imageChanged();

protected:
    void OnEnable() override { SetWidth(m_width); }

private:
    Routine Draw();

    QImage m_image;
    int m_width = 0;
};

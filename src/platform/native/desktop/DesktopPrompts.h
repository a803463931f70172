/*
 * Hands QML the alert, camera and file prompts as constant properties of one singleton, each
 * pointing to the service object that its own Get returns.
 */
#pragma once

#include "platform/native/desktop/AlertPrompt.h"
#include "platform/native/desktop/CameraPrompt.h"
#include "platform/native/desktop/FilePrompt.h"

/// Gives QML the run's prompts.
class DesktopPrompts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AlertPrompt* alert MEMBER m_alert CONSTANT)
    Q_PROPERTY(CameraPrompt* camera MEMBER m_camera CONSTANT)
    Q_PROPERTY(FilePrompt* file MEMBER m_file CONSTANT)

    AlertPrompt* m_alert = &AlertPrompt::Get();
    CameraPrompt* m_camera = &CameraPrompt::Get();
    FilePrompt* m_file = &FilePrompt::Get();
};

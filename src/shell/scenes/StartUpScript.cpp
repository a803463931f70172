/*
 * Logs a line when the stored "FirstTime" is 0 or 1, none for other values, and activates "Menu"
 * in every case.
 */
#include "shell/scenes/StartUpScript.h"

#include "platform/SceneStage.h"
#include "platform/Settings.h"
#include "shell/Log.h"

void StartUpScript::Start()
{
    const int firstTime = Settings::Get().GetInt("FirstTime");
    if (firstTime == 0)
        qCInfo(logShell) << "First time launching";
    else if (firstTime == 1)
        qCInfo(logShell) << "Not First time launching";
    SceneStage::Current()->Activate("Menu");
}

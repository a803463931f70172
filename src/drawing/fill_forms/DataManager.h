#pragma once

#include "drawing/fill_forms/History.h"

/// Keeps fill histories in the settings, one for each place in an album.
namespace Zult::FillForms::DataManager {

void SaveHistory(int album, int shape, const History& history);
/// Replaces the elements with the stored ones if those have the history's `owner`, and else with none.
void LoadHistory(int album, int shape, History& history);

} // namespace Zult::FillForms::DataManager

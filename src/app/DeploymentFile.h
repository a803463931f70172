#pragma once

#include "platform/Result.h"

/// deployment.json, which docs/deployment.md explains.
namespace DeploymentFile {

QString Path();
/// Fills the run's settings. A key that is missing, unknown or of the wrong form changes none of them: the
/// error names every such key, and never a value.
Result<> Load(const QString& path);

} // namespace DeploymentFile

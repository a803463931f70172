/*
 * Logs how an unowned task failed: cancellation as a warning, other errors as critical.
 */
#include "foundation/TaskExtensions.h"

#include "foundation/Log.h"

void TaskExtensions::LogUnobserved(const Error& error)
{
    if (error.IsCancelled())
        qCWarning(logFoundation) << "Fire and forget task was cancelled";
    else
        qCCritical(logFoundation) << "Exception occured in FireAndForgetTask" << error;
}

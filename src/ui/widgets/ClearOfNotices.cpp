/*
 * Adds the item to the shared `ShownCards` when enabled and removes it when disabled.
 */
#include "ui/widgets/ClearOfNotices.h"

#include "platform/Platform.h"
#include "ui/widgets/ShownCards.h"

void ClearOfNotices::OnEnable()
{
    Platform::Get().Service<ShownCards>().Add(Item());
}

void ClearOfNotices::OnDisable()
{
    Platform::Get().Service<ShownCards>().Remove(Item());
}

/*
 * Ignores the back key while a later dialog covers the picker.
 */
#include "screens/UIPicker.h"

#include "screens/DialogLayers.h"

void UIPicker::DoClose() {
    if (!CoveredByLaterDialog(gameObject())) UIDialog::DoClose();
}

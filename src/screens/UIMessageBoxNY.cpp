/*
 * Without a clip player this skips the clip silently, logging no error.
 */
#include "screens/UIMessageBoxNY.h"

void UIMessageBoxNY::PlayClip(const std::string& name) {
    if (animation) UIMessageBox::PlayClip(name);
}

/*
 * Keeps one page of the list active, the one at pageIndex. The buttons change that index and call
 * ShowPage, which switches every page on or off to match it.
 */
#include "screens/UIDailyInfo.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "screens/ItemLists.h"

namespace {
constexpr const char* kOwner = "UIDailyInfo";
}

void UIDailyInfo::Awake() {
    UIDialog::Awake();
    engine::GameObject& root = gameObject();
    uiPageList = ChildrenOf(engine::BindObject(root, "Panel/Pages", kOwner));
    uiPagePrevBtn = engine::Bind<engine::Button>(root, "Panel/Prev", kOwner);
    uiPageNextBtn = engine::Bind<engine::Button>(root, "Panel/Next", kOwner);
    uiConfirmBtn = engine::Bind<engine::Button>(root, "Panel/Close", kOwner);
    uiContinueBtn = engine::Bind<engine::Button>(root, "Panel/Continue", kOwner);
    if (uiPagePrevBtn) uiPagePrevBtn->onClick.AddListener([this] { OnPrevPage(); });
    if (uiPageNextBtn) uiPageNextBtn->onClick.AddListener([this] { OnNextPage(); });
    if (uiConfirmBtn) uiConfirmBtn->onClick.AddListener([this] { Close(true); });
    if (uiContinueBtn) uiContinueBtn->onClick.AddListener([this] { OnContinue(); });
    ShowPage();
}

void UIDailyInfo::OnPrevPage() {
    const int count = int(uiPageList.size());
    if (count == 0) return;
    // With 4 pages, going back from page 0 gives 3. The empty list has returned above, so the
    // index cannot become -1.
    pageIndex = pageIndex <= 0 ? count - 1 : pageIndex - 1;
    ShowPage();
}

void UIDailyInfo::OnNextPage() {
    const int count = int(uiPageList.size());
    if (count == 0) return;
    pageIndex = pageIndex >= count - 1 ? 0 : pageIndex + 1;
    ShowPage();
}

void UIDailyInfo::OnContinue() {
    // The size is cast before the subtraction: an empty list gives -1 and goes on to close, where
    // an unsigned size would wrap.
    if (pageIndex < int(uiPageList.size()) - 1) {
        OnNextPage();
        return;
    }
    pageIndex = 0;
    // The first page is put up after the closing animation, so the last page stays visible while
    // the dialog closes.
    afterCloseCallback = [this] { ShowPage(); };
    Close(true);
}

void UIDailyInfo::ShowPage() {
    for (size_t i = 0; i < uiPageList.size(); ++i) uiPageList[i]->SetActive(int(i) == pageIndex);
}

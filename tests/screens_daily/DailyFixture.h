#pragma once
#include <string>

#include "../flow/FlowFixture.h"
#include "data/DataDaily.h"
#include "data/NtpClient.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/UIControl.h"
#include "screens/UIBottom.h"
#include "screens/UIDaily.h"
#include "screens/UIDate.h"

namespace daily_testing {

// The game booted on 2026-01-01 with its first deal laid out; the calendar opens through the
// bottom bar's daily button with the network time in sync.
class DailyTest : public flow_testing::FlowTest {
  protected:
    UIBottom& bar() { return *UIControl::uiControl->bottom(); }
    UIDaily& daily() { return *bar().uiDaily; }
    DataDaily& store() { return *DataDaily::Instance(); }
    UIDate& CellOf(int day) {
        for (UIDate* cell : daily().dateList)
            if (cell->day == day && cell->gameObject().activeSelf()) return *cell;
        ADD_FAILURE() << "no cell shows day " << day;
        return *daily().dateList.front();
    }
    // Opens the calendar and waits until it has settled (its panel filled a frame later).
    void Open() {
        NtpClient::Instance()->StartSyncTime();
        bar().OnRankBtnClick();
        ASSERT_TRUE(h.RunUntil([this] { return daily().IsShow(); }));
        h.Step(30);
    }
    void Close() {
        daily().OnCloseBtn();
        ASSERT_TRUE(h.RunUntil([this] { return !daily().IsShow(); }));
    }
    void Tap(engine::GameObject& object) {
        h.Tap(object.transform().position().xy());
        h.Step(2);
    }
    void Tap(engine::Button* button) { Tap(button->gameObject()); }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class Component>
    static bool Shown(const Component* component) {
        return component && Shown(&component->gameObject());
    }
};

}  // namespace daily_testing

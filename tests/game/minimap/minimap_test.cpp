// The corner minimap: scroll, zoom, heading arrow, the base, and the expanded map's marker.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "minimap_test.h"

using namespace engine;
using game::ExpandedMapPopup;
using game::MinimapManager;
using minimaptest::MinimapTest;

namespace {

// Compares each axis on its own within 0.001, so a failure names the axis as well as the situation
// in `what`.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Where the arrow's tip points on screen.
Vector3 ArrowTip(const MinimapManager* m) { return m->playerIndicator->localRotation() * Vector3::up; }

TEST_F(MinimapTest, ThePlayersPointOfThePictureStaysAtTheWindowsCentre) {
  MinimapManager* m = MakeMinimap({2});
  // The scale is put at the only zoom level beforehand. With nothing left to ease, each case below
  // sees a constant scale of 2.
  m->mapTransform->SetLocalScale({2, 2, 2});
  maps->LoadMap(0);
  const game::MapSO::MinimapConfig& config = maps->GetActiveMapSO()->minimapConfig;
  ASSERT_GT(config.edgeSize, 0);
  const Vector3 c = config.center;
  // With an edge of 100, for example, unit is 0.02, so one world unit is 200 * 0.02 = 4 picture
  // units across and 100 * 0.02 = 2 up. The offset (-3, 7, 2) then puts the picture at (12, -4).
  const float unit = 2 / config.edgeSize;  // picture units per world unit, per rectangle unit

  struct Case {
    Vector3 offset;
    Vector3 picture;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{1, 0, 0}, {-kW * unit, 0, 0}},
      {{0, 0, 1}, {0, -kH * unit, 0}},
      {{-3, 7, 2}, {3 * kW * unit, -2 * kH * unit, 0}},  // height plays no part
  };
  for (const Case& k : cases) {
    // The picture moves against the player: one step towards +x shifts it left, which keeps the
    // player's point under the window's centre.
    Stand(c + k.offset);
    ExpectNear(m->mapTransform->localPosition(), k.picture,
               "player at centre + (" + std::to_string(k.offset.x) + ", " + std::to_string(k.offset.z) + ")");
  }
  EXPECT_EQ(m->mapImage->sprite, config.sprite) << "the map's picture is shown";
}

TEST_F(MinimapTest, ZoomWrapsBothWaysAndIsKeptFromOneMapRunToTheNext) {
  MinimapManager* m = MakeMinimap({1, 2, 3});
  EXPECT_EQ(m->zoomSegment, 0);
  // The taps walk the segment from 0 to 2, back to 0 and on to 1. The test ends this part on 1 so
  // that a reset to 0 by the loads below would show.
  Tap(m->zoomOutButton.Get());
  EXPECT_EQ(m->zoomSegment, 2) << "out from the first goes to the last";
  Tap(m->zoomInButton.Get());
  EXPECT_EQ(m->zoomSegment, 0) << "in from the last goes to the first";
  Tap(m->zoomInButton.Get());
  EXPECT_EQ(m->zoomSegment, 1);

  maps->LoadMap(1);
  Step();
  maps->LoadBase();
  Step();
  maps->LoadMap(0);
  Step();
  EXPECT_EQ(m->zoomSegment, 1) << "a new map run keeps the level";

  // The first minimap is removed at once, so only the single-level one is alive for the rest of
  // the test.
  Object::DestroyImmediate(m->gameObject());
  // With one level the first and the last are the same, so wrapping in either direction has to
  // land on 0 again.
  MinimapManager* single = MakeMinimap({1.5f});
  Tap(single->zoomInButton.Get());
  EXPECT_EQ(single->zoomSegment, 0) << "one level: zoom in stays";
  Tap(single->zoomOutButton.Get());
  EXPECT_EQ(single->zoomSegment, 0) << "one level: zoom out stays";
}

TEST_F(MinimapTest, TheScaleEasesOnScaledTimeWhileScrollAndArrowFollowAtTimeScaleZero) {
  MinimapManager* m = MakeMinimap({1, 3});
  maps->LoadMap(1);
  const Vector3 c = maps->GetActiveMapSO()->minimapConfig.center;
  const float e = maps->GetActiveMapSO()->minimapConfig.edgeSize;
  Stand(c);
  // The easing formula further down starts from this scale of 1, so the test stops here if the
  // minimap began elsewhere.
  ASSERT_FLOAT_EQ(m->mapTransform->localScale().x, 1);

  Tap(m->zoomInButton.Get());
  // Time is stopped after the tap but before the next frame, so the new level is chosen while the
  // easing has no scaled time to act on.
  Time::SetTimeScale(0);
  Stand(c + Vector3(4, 0, 0), Vector3::right);
  EXPECT_FLOAT_EQ(m->mapTransform->localScale().x, 1) << "no scaled time, no zoom";
  // The scale is still 1 here, so 4 world units to the right become 4 * kW / e picture units to
  // the left.
  EXPECT_NEAR(m->mapTransform->localPosition().x, -4 * kW / e, 1e-3f) << "the scroll still follows";
  ExpectNear(ArrowTip(m), Vector3::right, "the arrow still follows");

  Time::SetTimeScale(1);
  Step();
  // This is a single frame of easing from 1 towards 3. With a rate of 5 and a frame of 0.02
  // seconds it gives 1 + 2 * 5 * 0.02 = 1.2.
  const float s = 1 + (3 - 1) * MinimapManager::kZoomRate * Time::deltaTime();
  EXPECT_NEAR(m->mapTransform->localScale().x, s, 1e-4f) << "5 per second of the way to the level";
  // This fixes the order inside the minimap's update: scale first, then scroll. Scrolling first
  // would use the old scale of 1 and lag a frame behind the zoom.
  EXPECT_NEAR(m->mapTransform->localPosition().x, -4 * kW * s / e, 1e-3f) << "the scroll uses this frame's scale";
  // Each frame closes a share of the remaining gap, so the scale approaches 3 without a set end
  // time. The wait is long enough to bring the rest under the tolerance.
  StepSeconds(3);
  EXPECT_NEAR(m->mapTransform->localScale().x, 3, 1e-3f);
}

TEST_F(MinimapTest, TheArrowTurnsClockwiseOnScreenAsThePlayerTurnsRight) {
  MinimapManager* m = MakeMinimap({1});
  maps->LoadMap(0);
  const Vector3 c = maps->GetActiveMapSO()->minimapConfig.center;
  // The two sideways cases are the ones that catch a wrong sign, because forward and back give the
  // same tip whichever way the arrow turns.
  struct Case {
    Vector3 facing;
    Vector3 tip;
    const char* what;
  } cases[] = {
      {Vector3::forward, Vector3::up, "facing +z keeps the template's orientation"},
      {Vector3::right, Vector3::right, "facing +x: 90 degrees clockwise"},
      {Vector3::left, Vector3::left, "facing -x: 90 degrees anticlockwise"},
      {Vector3::back, Vector3::down, "facing -z: upside down"},
  };
  for (const Case& k : cases) {
    Stand(c, k.facing);
    ExpectNear(ArrowTip(m), k.tip, k.what);
  }
}

TEST_F(MinimapTest, AtTheBaseNothingUpdatesAndTheOpenButtonDoesNothing) {
  MinimapManager* m = MakeMinimap({1, 2});
  ExpandedMapPopup* popup = MakeExpandedMap();
  Step();
  // An arbitrary position serves as a marker: a scroll update at the base would overwrite it.
  m->mapTransform->SetLocalPosition({5, 6, 0});
  Tap(m->zoomInButton.Get());
  Stand({3, 0, 4}, Vector3::right);
  ExpectNear(m->mapTransform->localPosition(), {5, 6, 0}, "no scroll at the base");
  EXPECT_FLOAT_EQ(m->mapTransform->localScale().x, 1) << "no zoom at the base";
  ExpectNear(ArrowTip(m), Vector3::up, "no heading at the base");
  Tap(m->openButton.Get());
  EXPECT_FALSE(popup->isShown);
  // The counter is checked besides isShown, because a popup opened and closed again would also
  // report that it is not shown.
  EXPECT_EQ(popup->timesOpened(), 0);

  maps->LoadMap(1);
  Step();
  Tap(m->openButton.Get());
  EXPECT_TRUE(popup->isShown) << "on a map the button opens the expanded map";
  // Both the configuration handed over and the picture on the image are compared, so a popup that
  // stores one but not the other fails.
  EXPECT_EQ(popup->activeConfig.sprite, maps->GetActiveMapSO()->minimapConfig.sprite);
  EXPECT_EQ(popup->mapImage->sprite, maps->GetActiveMapSO()->minimapConfig.sprite);
  EXPECT_EQ(popup->timesOpened(), 1);
}

TEST_F(MinimapTest, TheExpandedMapsMarkerMovesWithOppositeSignWhileThePictureStays) {
  ExpandedMapPopup* popup = MakeExpandedMap();
  maps->LoadMap(0);
  const game::MapSO::MinimapConfig config = maps->GetActiveMapSO()->minimapConfig;
  popup->mapTransform->SetLocalScale({1.5f, 1.5f, 1.5f});
  Stand(config.center + Vector3(2, 0, -1));
  // The marker is still at zero although the player already stands off centre, so the values below
  // can only come from the frame after ShowMap.
  ExpectNear(popup->playerIndicator->localPosition(), Vector3::zero, "hidden: the marker does not move");

  popup->ShowMap(config);
  Step();
  // With an edge of 100, unit is 0.015 and the offset (2, 0, -1) puts the marker at (6, -1.5). The
  // signs match the player's own, unlike the minimap's picture.
  const float unit = 1.5f / config.edgeSize;
  ExpectNear(popup->playerIndicator->localPosition(), {2 * kW * unit, -kH * unit, 0}, "the marker at the player");
  ExpectNear(popup->mapTransform->localPosition(), Vector3::zero, "the picture stays put");

  popup->Hide();
  Stand(config.center);
  // The player now stands at the centre, where an updated marker would be at zero. Keeping the old
  // values shows that hiding stops the updates.
  ExpectNear(popup->playerIndicator->localPosition(), {2 * kW * unit, -kH * unit, 0}, "hidden again: no updates");
}

TEST_F(MinimapTest, TheMinimapReadsAMapLoadedBeforeItsStartStep) {
  maps->LoadMap(1);
  Step();
  // The minimap is created only after the load has finished, so it can't rely on being told about
  // it and has to read the active map itself when it starts.
  MinimapManager* m = MakeMinimap({1});
  Step();
  EXPECT_EQ(m->minimapConfig.sprite, maps->GetActiveMapSO()->minimapConfig.sprite);
  EXPECT_EQ(m->mapImage->sprite, maps->GetActiveMapSO()->minimapConfig.sprite);
  EXPECT_FLOAT_EQ(m->minimapConfig.edgeSize, maps->GetActiveMapSO()->minimapConfig.edgeSize);
}

TEST_F(MinimapTest, ZoomLevelsThatCannotScaleThePictureLeaveTheMinimapIdle) {
  // One bad level is enough to idle the whole minimap, even when an earlier one is usable, and the
  // message names the index of the bad level.
  struct Case {
    std::vector<float> levels;
    const char* fault;
  } cases[] = {
      {{}, "no zoom levels in zoomSegments"},
      {{1, 0}, "zoomSegments[1] is 0.000000"},
      {{-2}, "zoomSegments[0] is -2.000000"},
      {{1, NAN}, "zoomSegments[1] is nan"},
  };
  // A map is loaded first, because at the base the minimap stands still anyway and the checks
  // below would prove nothing.
  maps->LoadMap(0);
  Step();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fault);
    // Drops the messages of the previous case, so the text searched for below must come from this
    // one.
    log.Clear();
    MinimapManager* m = MakeMinimap(k.levels);
    // No frame has run since MakeMinimap returned, so the levels are already judged in the
    // creation step and not in the first update.
    EXPECT_TRUE(m->idle());
    EXPECT_TRUE(log.Contains("MinimapManager on 'Minimap': " + std::string(k.fault))) << log.Dump();
    m->mapTransform->SetLocalPosition({5, 6, 0});
    Tap(m->zoomInButton.Get());
    Tap(m->zoomOutButton.Get());
    Stand({1, 0, 1});
    EXPECT_EQ(m->zoomSegment, 0);
    ExpectNear(m->mapTransform->localPosition(), {5, 6, 0}, "an idle minimap does not scroll");
    // Removed at once so that the next case builds its minimap with no earlier one alive.
    Object::DestroyImmediate(m->gameObject());
  }
}

TEST_F(MinimapTest, APictureAtScaleZeroKeepsItsPlaceInsteadOfGoingNonFinite) {
  MinimapManager* m = MakeMinimap({1});
  maps->LoadMap(0);
  Stand(maps->GetActiveMapSO()->minimapConfig.center);
  m->mapTransform->SetLocalScale({0, 0, 0});
  m->mapTransform->SetLocalPosition({5, 6, 0});
  // With time stopped the easing can't lift the scale off 0, so the following frame really runs
  // the scroll at scale 0.
  Time::SetTimeScale(0);
  Stand(maps->GetActiveMapSO()->minimapConfig.center + Vector3(1, 0, 1));
  const Vector3 p = m->mapTransform->localPosition();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  ExpectNear(p, {5, 6, 0}, "no scroll while the scale is 0");
  Time::SetTimeScale(1);
  Step();
  // The player is one unit towards +x, so a working scroll has to take x from 5 to below zero as
  // soon as the scale is positive.
  EXPECT_LT(m->mapTransform->localPosition().x, 0) << "scrolls again once the scale grows";
}

}  // namespace

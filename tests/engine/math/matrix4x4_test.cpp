/*
 * Checks the matrix type by sending known points and directions through it and comparing the
 * results with values worked out by hand or with the quaternion and vector types. Matrices act on
 * column vectors, with translation in column 3, so in a product the rightmost matrix applies
 * first. The tests run from element access through TRS building, splitting and inversion to the
 * camera chain, where a view matrix feeds a projection and the divide by w gives clip coordinates
 * from -1 to 1. Each test builds its own matrices, so their order does not matter.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include "math_test_helpers.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// A default-constructed matrix is the identity, not zero, so code may start a product from it.
TEST(Matrix4x4, IdentityAndZero) {
  EXPECT_TRUE(Matrix4x4().isIdentity());
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  EXPECT_FALSE(Matrix4x4::zero.isIdentity());
  EXPECT_EQ(Matrix4x4::identity.MultiplyPoint(Vector3(1, 2, 3)), Vector3(1, 2, 3));
}

TEST(Matrix4x4, RowColumnAccess) {
  Matrix4x4 m = Matrix4x4::Translate(Vector3(5, 6, 7));
  EXPECT_EQ(m(0, 3), 5.0f);  // row 0, column 3
  EXPECT_EQ(m(2, 3), 7.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(5, 6, 7, 1));
  EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 5));
  m.SetRow(1, Vector4(0, 2, 0, 9));
  EXPECT_EQ(m(1, 1), 2.0f);
  // SetRow replaced the whole of row 1, including its translation entry in column 3, so y went
  // from 6 to 9 while x and z kept their values.
  EXPECT_EQ(m.GetPosition(), Vector3(5, 9, 7));
  m.SetColumn(0, Vector4(3, 0, 0, 0));
  EXPECT_EQ(m(0, 0), 3.0f);
  EXPECT_EQ(m.transpose()(3, 0), 5.0f);
}

TEST(Matrix4x4, TRSAppliesScaleThenRotationThenTranslation) {
  const Vector3 position(1, 2, 3);
  const Quaternion rotation = Quaternion::Euler(0, 90, 0);
  const Vector3 scale(2, 3, 4);
  const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  const Vector3 p(1, 1, 1);
  // By hand: (1, 1, 1) scales to (2, 3, 4), the quarter turn about y makes that (4, 3, -2), and
  // adding the position gives (5, 5, 1).
  const Vector3 expected = position + rotation * Vector3::Scale(scale, p);
  EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
  EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p)));  // no translation
  EXPECT_EQ(m, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale));
  // +z (scaled by 4) turned 90 degrees about y points along +x.
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3(4, 0, 0)));
  EXPECT_TRUE(m.ValidTRS());
}

TEST(Matrix4x4, DecomposesTRS) {
  const Quaternion rotation = Quaternion::Euler(20, -35, 110);
  const Matrix4x4 m = Matrix4x4::TRS(Vector3(4, 5, 6), rotation, Vector3(1.5f, 2, 0.5f));
  EXPECT_TRUE(Near(m.GetPosition(), Vector3(4, 5, 6)));
  // Each scale factor is positive, which makes the split into rotation and scale unique; with
  // negative factors, several pairs could build the same matrix.
  EXPECT_TRUE(Near(m.lossyScale(), Vector3(1.5f, 2, 0.5f)));
  EXPECT_TRUE(SameRotation(m.rotation(), rotation));
}

TEST(Matrix4x4, InverseAndSingular) {
  const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 2, 0.5f));
  EXPECT_EQ(m * m.inverse(), Matrix4x4::identity);
  EXPECT_EQ(Matrix4x4::Inverse(m) * m, Matrix4x4::identity);
  const Vector3 p(7, 8, 9);
  EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
  // Rotation and translation leave the determinant at 1, so it equals the product of the scales: 2
  // * 2 * 0.5 = 2.
  EXPECT_NEAR(m.determinant(), 2.0f, 1e-5f);
  // A zero scale on y flattens space and cannot be undone. Inverse reports this by returning the
  // zero matrix, which callers can compare against, and ValidTRS rejects the same matrix.
  EXPECT_EQ(Matrix4x4::Inverse(Matrix4x4::Scale(Vector3(1, 0, 1))), Matrix4x4::zero);
  EXPECT_FALSE(Matrix4x4::Scale(Vector3(1, 0, 1)).ValidTRS());
}

TEST(Matrix4x4, HierarchyComposesParentTimesChild) {
  const Matrix4x4 parent = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::Euler(0, 90, 0), Vector3::one);
  const Matrix4x4 child = Matrix4x4::TRS(Vector3(0, 0, 5), Quaternion::identity, Vector3::one);
  // The child sits 5 ahead of the parent, whose forward is world +x.
  EXPECT_TRUE(Near((parent * child).GetPosition(), Vector3(15, 0, 0)));
  // The reversed product, child * parent, would put the position at (10, 0, 5), since the parent's
  // turn would no longer act on the child's offset.
  EXPECT_TRUE(Near((parent * child).MultiplyPoint(Vector3::zero), parent.MultiplyPoint(child.MultiplyPoint(Vector3::zero))));
}

TEST(Matrix4x4, LookAtIsAnObjectToWorldMatrix) {
  const Vector3 from(1, 2, 3), to(1, 2, 10);
  const Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
  // The viewer's position comes back as the translation; a view matrix would instead carry that
  // point to the origin.
  EXPECT_TRUE(Near(m.GetPosition(), from));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3::forward));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up));
  const Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero, Vector3(-3, 0, 0), Vector3::up);
  EXPECT_TRUE(Near(side.MultiplyVector(Vector3::forward), Vector3::left));
  // Facing -x is a turn of -90 degrees about y, which carries right to forward.
  EXPECT_TRUE(Near(side.MultiplyVector(Vector3::right), Vector3::forward));
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarToClipRange) {
  const Matrix4x4 p = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
  // View space looks down -z.
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -0.3f)).z, -1.0f, 1e-4f);
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1000.0f)).z, 1.0f, 1e-4f);
  // The top of the 60 degree field of view at distance d is d * tan(30).
  const float d = 10.0f;
  EXPECT_NEAR(p.MultiplyPoint(Vector3(0, d * std::tan(30.0f * Mathf::Deg2Rad), -d)).y, 1.0f, 1e-4f);
  // The 60 degrees are the vertical angle. The half width is the half height times the aspect
  // ratio, here about 5.77 * 16 / 9 = 10.26 at distance 10.
  EXPECT_NEAR(p.MultiplyPoint(Vector3(d * std::tan(30.0f * Mathf::Deg2Rad) * 16.0f / 9.0f, 0, -d)).x, 1.0f, 1e-4f);
  // This entry makes w equal to -z, the distance ahead of the camera, so dividing by w shrinks
  // distant things.
  EXPECT_EQ(p(3, 2), -1.0f);
}

TEST(Matrix4x4, OrthoMapsTheBoxToClipRange) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 100.0f);
  // The near and far arguments are distances ahead, so the near face lies at z = -0.1 and maps to
  // -1.
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 3, -0.1f)), Vector3(1, 1, -1), 1e-5f));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -3, -100.0f)), Vector3(-1, -1, 1), 1e-5f));
}

TEST(Matrix4x4, CameraPipelinePutsThingsAheadOnScreen) {
  // A camera at (0, 1, -10) looking along world +z, turned 90 degrees to the right:
  // it looks along world +x.
  const Vector3 cameraPosition(0, 1, -10);
  const Quaternion cameraRotation = Quaternion::Euler(0, 90, 0);
  const Matrix4x4 view = Matrix4x4::WorldToCamera(cameraPosition, cameraRotation);
  const Matrix4x4 cameraToWorld = Matrix4x4::TRS(cameraPosition, cameraRotation, Vector3::one);
  // The inverse puts a point 5 ahead at z = +5, and the flip, applied last because it stands on
  // the left, makes it -5 as the projection expects.
  EXPECT_EQ(view, Matrix4x4::Scale(Vector3(1, 1, -1)) * cameraToWorld.inverse());

  const Vector3 ahead = cameraPosition + Vector3(5, 0, 0);  // 5 units in front
  EXPECT_TRUE(Near(view.MultiplyPoint(ahead), Vector3(0, 0, -5)));
  const Vector3 toTheRight = cameraPosition + Vector3(5, 0, -2);  // camera's right is world -z
  EXPECT_GT(view.MultiplyPoint(toTheRight).x, 0.0f);
  const Vector3 above = cameraPosition + Vector3(5, 2, 0);
  EXPECT_GT(view.MultiplyPoint(above).y, 0.0f);

  const Matrix4x4 viewProjection = Matrix4x4::Perspective(60.0f, 1.0f, 0.3f, 100.0f) * view;
  const Vector3 ndc = viewProjection.MultiplyPoint(ahead);
  EXPECT_NEAR(ndc.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ndc.y, 0.0f, 1e-5f);
  // A distance of 5 lies between the planes at 0.3 and 100, so depth falls strictly inside the
  // range.
  EXPECT_GT(ndc.z, -1.0f);
  EXPECT_LT(ndc.z, 1.0f);
  EXPECT_GT(viewProjection.MultiplyPoint(toTheRight).x, 0.0f);
  // Behind the camera: w goes negative.
  EXPECT_LT((viewProjection * Vector4(cameraPosition - Vector3(5, 0, 0), 1.0f)).w, 0.0f);
}

}  // namespace
}  // namespace engine

/*
 * Turns a triangle list into one Detour tile by running the Recast steps in order: heightfield,
 * compact heightfield, regions, contours, polygons and detail mesh. BuildTile checks the indices
 * and settings first, then lets each step work on the results of earlier ones. Intermediate
 * results sit in RcPtr, so an early return frees them, and a failed step reports its name with the
 * first error BuildContext caught. On success the caller owns out.data.
 */
#include "engine/navigation/nav_mesh_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace engine::nav {
namespace {

static_assert(sizeof(Vector3) == 3 * sizeof(float), "vertices are passed to Recast as packed floats");

// Keeps Recast's first error for the message.
class BuildContext final : public rcContext {
 public:
  // Passing true turns logging on; without it rcContext never calls doLog.
  BuildContext() : rcContext(true) {}
  std::string firstError;

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR && firstError.empty()) firstError.assign(msg, size_t(std::max(0, len)));
  }
};

// One deleter for all Recast types: the pointer's type picks the overload, and with it the
// matching free function.
struct Freers {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RcPtr = std::unique_ptr<T, Freers>;

}  // namespace

bool BuildTile(const NavMeshBuildSettings& s, std::span<const Vector3> vertices, std::span<const int> indices, int layer,
               TileData& out, std::string& error) {
  if (indices.empty() || indices.size() % 3 != 0) {
    error = indices.empty() ? "no triangles" : std::to_string(indices.size()) + " indices do not make whole triangles";
    return false;
  }
  // Recast uses the indices without checking them, so one out of range would read outside the
  // vertices.
  for (int i : indices)
    if (i < 0 || size_t(i) >= vertices.size()) {
      error = "index " + std::to_string(i) + " is outside the " + std::to_string(vertices.size()) + " vertices";
      return false;
    }
  // The negated comparisons also reject a NaN cell size or agent height. Area stops at 15 because
  // each area becomes one bit of the 16-bit polygon flags below.
  if (!(s.cellSize > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f || s.agentClimb < 0.0f ||
      s.agentSlope < 0.0f || s.agentSlope >= 90.0f || s.area < 0 || s.area > 15) {
    error = "bad settings (cell size and agent height must be above 0, radius and climb not below 0, slope in 0..89, "
            "area in 0..15)";
    return false;
  }

  const auto* verts = reinterpret_cast<const float*>(vertices.data());
  const int nverts = int(vertices.size());
  const int ntris = int(indices.size() / 3);
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellSize * 0.5f;
  cfg.walkableSlopeAngle = s.agentSlope;
  // Sizes become whole voxels, rounded so the agent is never treated as smaller or a better
  // climber than asked: height and radius go up, climb goes down. With cell size 0.25, ch is
  // 0.125: height 2.0 gives 16, climb 0.4 gives 3 (from 3.2), radius 0.6 gives 3 (from 2.4).
  // Recast needs a height of at least 3.
  cfg.walkableHeight = std::max(3, int(std::ceil(s.agentHeight / cfg.ch)));
  cfg.walkableClimb = int(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = int(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Both areas count cells, so their real size follows the cell size: at 0.25, isolated regions
  // under 64 cells (4 square units) are dropped, and regions under 400 cells (25 square units) are
  // merged into neighbours where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  // The bounds take in every vertex, even one no triangle uses, so a stray vertex enlarges the
  // grid.
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Limits the grid to 2^26 cells, for example 8192 x 8192, before memory is taken for it. The
  // product is formed in 64 bits because it could overflow an int.
  if (int64_t(cfg.width) * cfg.height > int64_t(1) << 26) {
    error = "the geometry spans " + std::to_string(cfg.width) + " x " + std::to_string(cfg.height) +
            " cells; use a larger cell size";
    return false;
  }

  BuildContext ctx;
  auto fail = [&](const char* step) {
    error = std::string(step) + " failed" + (ctx.firstError.empty() ? "" : ": " + ctx.firstError);
    return false;
  };
  RcPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("creating the heightfield");
  std::vector<unsigned char> areas(size_t(ntris), 0);
  // A triangle's normal comes from its winding, so one wound the other way faces down and stays 0,
  // not walkable.
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, indices.data(), ntris, areas.data());
  if (std::none_of(areas.begin(), areas.end(), [](unsigned char a) { return a != 0; })) {
    error = "none of the " + std::to_string(ntris) + " triangles faces up within " + std::to_string(int(s.agentSlope)) +
            " degrees";
    return false;
  }
  if (!rcRasterizeTriangles(&ctx, verts, nverts, indices.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
    return fail("rasterizing the triangles");
  // Low obstacles within the climb height become walkable first, so kerbs and steps can be
  // crossed. The next two filters then take away spans beside a drop higher than the climb and
  // spans with too little headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RcPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return fail("compacting the heightfield");
  // Later steps read only the compact form, so the heightfield's memory is released early.
  solid.reset();
  // Shrinks the area by the agent's radius, so that an agent's centre can follow the mesh edge
  // without its body entering a wall.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return fail("eroding the walkable area");
  // rcBuildRegions grows its regions from this distance field and fails without it.
  if (!rcBuildDistanceField(&ctx, *chf)) return fail("building the distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("building regions");

  RcPtr<rcContourSet> cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return fail("building contours");
  RcPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return fail("building polygons");
  RcPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return fail("building the detail mesh");
  if (pmesh->npolys == 0) {
    error = "no walkable area is left (too small for an agent of radius " + std::to_string(s.agentRadius) +
            " and height " + std::to_string(s.agentHeight) + ")";
    return false;
  }
  if (pmesh->npolys > NavMesh::kMaxPolygonsPerMesh) {
    error = std::to_string(pmesh->npolys) + " polygons, more than " + std::to_string(NavMesh::kMaxPolygonsPerMesh) +
            "; use a larger cell size or split the geometry";
    return false;
  }
  // The flag is the bit of the polygon's area, which is what area masks are matched against: area
  // 3 gives flag 8. The area is replaced first, because Recast's own walkable value is too large
  // for a 16-bit shift.
  for (int i = 0; i < pmesh->npolys; ++i) {
    if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = (unsigned char)s.area;
    pmesh->flags[i] = (unsigned short)(1u << pmesh->areas[i]);
  }

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // These three are in world units again, unlike the voxel counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  params.tileX = 0;
  params.tileY = 0;
  // Every tile lies in cell (0, 0), so the layer is what tells loaded meshes apart; Detour refuses
  // a second tile at the same cell and layer.
  params.tileLayer = layer;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  // Copies everything into one block from Detour's allocator, so the Recast meshes that params
  // points into may be freed on return.
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
    error = "packing the mesh failed (" + std::to_string(pmesh->nverts) + " vertices; at most 65535)";
    return false;
  }
  out.polygons = pmesh->npolys;
  return true;
}

}  // namespace engine::nav

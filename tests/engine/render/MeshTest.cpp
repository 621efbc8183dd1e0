/*
 * Generated OBJ files are loaded through the ResManager to check what a mesh costs on the heap,
 * how its corners are shared and converted, and where the limit on triangles lies.
 */
#include "engine/render/Mesh.h"
#include "assets/ResManager.h"
#include "support/TestGame.h"

#include <fmt/format.h>
#include <malloc.h>

namespace nox::test {
namespace {

size_t HeapSize() {
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and are missing from the first figure, so both are
    // needed.
    return heap.uordblks + heap.hblkhd;
}

/// A smooth square of `side` by `side` corners, each with a normal and a texture coordinate.
std::string Grid(int side) {
    std::string text;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            text += fmt::format("v {0} {1} 0\nvt {0} {1}\nvn 0 0 1\n", x, y);
    }
    for (int y = 1; y < side; ++y) {
        for (int x = 1; x < side; ++x) {
            // OBJ counts corners from 1: for a side of 300, x = 1 and y = 1 give corner 302 and
            // below 2, and the face is 1, 2, 302, 301.
            const int corner = y * side + x + 1;
            const int below = corner - side;
            text += fmt::format("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2} {3}/{3}/{3}\n", below - 1, below,
                                corner, corner - 1);
        }
    }
    return text;
}

std::string Triangles(size_t count) {
    std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
    // The -1 means the last corner so far, the third, so every triangle shares the same three.
    for (size_t i = 0; i < count; ++i)
        text += "f 1 2 -1\n";
    return text;
}

TEST(MeshTest, AMeshCostsAFewTensOfBytesATriangleAndOnePastTheLimitIsRefused) {
    constexpr int SIDE = 300;
    TestGame game({{"content/grid.obj", Grid(SIDE)},
                   {"content/most.obj", Triangles(Mesh::MOST_TRIANGLES)},
                   {"content/more.obj", Triangles(Mesh::MOST_TRIANGLES + 1)}});
    ResManager& resources = ResManager::Instance();

    const size_t before = HeapSize();
    const auto grid = resources.AssetSynLoad<Mesh>("grid.obj");
    // Each square of the grid is cut into two triangles: 2 * 299 * 299 = 178802.
    const double triangles = 2.0 * (SIDE - 1) * (SIDE - 1);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->TriangleCount(), triangles);
    EXPECT_EQ(grid->corners.size(), SIDE * SIDE);
    EXPECT_LT(static_cast<double>(HeapSize() - before) / triangles, 40);
    const Mesh::Corner& last = grid->corners.back();
    EXPECT_EQ(last.position, Vector3(SIDE - 1, SIDE - 1, 0));
    // The file says 0 0 1; loading turns the z axis round.
    EXPECT_EQ(last.normal, Vector3(0, 0, -1));
    EXPECT_EQ(last.uv, Vector2(SIDE - 1, SIDE - 1));

    game.TakeInfos();
    const auto most = resources.AssetSynLoad<Mesh>("most.obj");
    ASSERT_TRUE(most);
    EXPECT_EQ(most->TriangleCount(), Mesh::MOST_TRIANGLES);
    EXPECT_EQ(most->corners.size(), 3u);
    // One triangle too many yields no mesh at all, not a shortened one.
    EXPECT_FALSE(resources.AssetSynLoad<Mesh>("more.obj"));
    EXPECT_THAT(game.TakeInfos(),
                ElementsAre(HasSubstr("more.obj: the mesh has more than 1000000 triangles")));
}

} // namespace
} // namespace nox::test

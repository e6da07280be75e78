#include "FileSystemFixture.h"
#include "LogCapture.h"

#include <Orvanta/Decal.h>
#include <Orvanta/NodeReference.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>
#include <Orvanta/ObjectMeshCluster.h>
#include <Orvanta/ObjectMeshClutter.h>
#include <Orvanta/ObjectMeshDynamic.h>
#include <Orvanta/ObjectMeshSkinned.h>
#include <Orvanta/ObjectMeshSplineCluster.h>
#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/World.h>
#include <Orvanta/WorldFile.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace Orvanta;

namespace
{

// The nodes of a file holding one node with those keys besides "id" and "type".
Ptr<Node> readOne(const std::string &type, const std::string &keys, String &error)
{
	const std::string text = R"({"nodes": [{"id": 4, "type": ")" + type + "\"" + (keys.empty() ? "" : ", ") + keys + "}]}";
	Vector<Ptr<Node>> nodes;
	if (!WorldFile::read(text, nodes, error))
		return nullptr;
	return nodes.size() == 1 ? nodes[0] : nullptr;
}

const float INF = std::numeric_limits<float>::infinity();

} // namespace

TEST(WorldClasses, EachTypeTextGivesItsClassWithItsKeysAndLeftOutKeysKeepTheirDefaults)
{
	struct Case
	{
		const char *type;
		int number;
		std::string keys;
		std::function<void(const Node &)> check;
	};
	const Case cases[] = {
		{"dummy", Node::NODE_DUMMY, "", [](const Node &) {}},
		{"mesh", Node::OBJECT_MESH_STATIC, "",
			[](const Node &node) {
				const auto &mesh = static_cast<const ObjectMeshStatic &>(node);
				EXPECT_TRUE(mesh.isEnabled());
				EXPECT_EQ(mesh.getNumSurfaceSettings(), 0);
				EXPECT_EQ(mesh.getSurfaceSettings(0), SurfaceSettings());
				EXPECT_EQ(mesh.getMaxVisibleDistance(0), INF);
			}},
		{"mesh", Node::OBJECT_MESH_STATIC,
			R"("enabled": false, "surfaces": [{}, {"enabled": false, "viewport_mask": 4294967295, "shadow_mask": 0,
			"intersection": false, "intersection_mask": 2, "physics_intersection": true, "physics_intersection_mask": 3,
			"collision": true, "collision_mask": 4, "sound_occlusion_mask": 5, "min_visible_distance": 1.5,
			"max_visible_distance": 250, "min_fade_distance": 0.25, "max_fade_distance": 10, "min_parent": -1,
			"max_parent": 2, "cast_shadow": false, "cast_world_shadow": false, "cast_env_probe_shadow": true,
			"lighting_mode": 2, "lightmap": true, "custom_texture": true}, {"max_visible_distance": null}])",
			[](const Node &node) {
				const auto &mesh = static_cast<const ObjectMeshStatic &>(node);
				EXPECT_FALSE(mesh.isEnabled());
				ASSERT_EQ(mesh.getNumSurfaceSettings(), 3);
				EXPECT_EQ(mesh.getSurfaceSettings(0), SurfaceSettings());
				EXPECT_EQ(mesh.getSurfaceSettings(2), SurfaceSettings());
				const SurfaceSettings &s = mesh.getSurfaceSettings(1);
				EXPECT_FALSE(s.enabled);
				EXPECT_TRUE(mesh.isEnabled(0));
				EXPECT_EQ(s.viewport_mask, 0xffffffffu);
				EXPECT_EQ(mesh.getViewportMask(1), -1);
				EXPECT_EQ(s.shadow_mask, 0u);
				EXPECT_FALSE(s.intersection);
				EXPECT_EQ(s.intersection_mask, 2u);
				EXPECT_TRUE(s.physics_intersection);
				EXPECT_EQ(s.physics_intersection_mask, 3u);
				EXPECT_TRUE(s.collision);
				EXPECT_EQ(s.collision_mask, 4u);
				EXPECT_EQ(s.sound_occlusion_mask, 5u);
				EXPECT_EQ(s.min_visible_distance, 1.5f);
				EXPECT_EQ(s.max_visible_distance, 250.0f);
				EXPECT_EQ(s.min_fade_distance, 0.25f);
				EXPECT_EQ(s.max_fade_distance, 10.0f);
				EXPECT_EQ(s.min_parent, -1);
				EXPECT_EQ(s.max_parent, 2);
				EXPECT_FALSE(s.cast_shadow);
				EXPECT_FALSE(s.cast_world_shadow);
				EXPECT_TRUE(s.cast_env_probe_shadow);
				EXPECT_EQ(s.lighting_mode, 2);
				EXPECT_TRUE(mesh.isLightmapEnabled(1));
				EXPECT_TRUE(mesh.isSurfaceCustomTextureEnabled(1));
			}},
		// The static-only keys mean nothing to other classes.
		{"skinned", Node::OBJECT_MESH_SKINNED, R"("surfaces": [{"lightmap": true, "custom_texture": true, "lighting_mode": 1}])",
			[](const Node &node) {
				const auto &skinned = static_cast<const ObjectMeshSkinned &>(node);
				EXPECT_FALSE(skinned.getSurfaceSettings(0).lightmap);
				EXPECT_FALSE(skinned.getSurfaceSettings(0).custom_texture);
				EXPECT_EQ(skinned.getLightingMode(0), 1);
			}},
		{"cluster", Node::OBJECT_MESH_CLUSTER, "",
			[](const Node &node) { EXPECT_TRUE(static_cast<const ObjectMeshCluster &>(node).getMeshTransforms().empty()); }},
		{"cluster", Node::OBJECT_MESH_CLUSTER,
			R"("instances": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7,1], [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,0,1]])",
			[](const Node &node) {
				const auto &instances = static_cast<const ObjectMeshCluster &>(node).getMeshTransforms();
				ASSERT_EQ(instances.size(), 2);
				EXPECT_EQ(instances[0].getTranslate(), Math::dvec3(5, 6, 7));
				EXPECT_EQ(instances[1].m[10], 2.0);
			}},
		{"clutter", Node::OBJECT_MESH_CLUTTER, "",
			[](const Node &node) {
				const auto &clutter = static_cast<const ObjectMeshClutter &>(node);
				EXPECT_EQ(clutter.getSeed(), 0);
				EXPECT_EQ(clutter.getDensity(), 1.0f);
				EXPECT_EQ(clutter.getSizeX(), 10.0f);
				EXPECT_EQ(clutter.getSizeY(), 10.0f);
				EXPECT_EQ(clutter.getMaskPath().str(), "");
			}},
		{"clutter", Node::OBJECT_MESH_CLUTTER, R"("seed": -7, "density": 0.5, "size": [20, 30], "mask": "guid://ab")",
			[](const Node &node) {
				const auto &clutter = static_cast<const ObjectMeshClutter &>(node);
				EXPECT_EQ(clutter.getSeed(), -7);
				EXPECT_EQ(clutter.getDensity(), 0.5f);
				EXPECT_EQ(clutter.getSizeX(), 20.0f);
				EXPECT_EQ(clutter.getSizeY(), 30.0f);
				EXPECT_EQ(clutter.getMaskPath().str(), "guid://ab");
				EXPECT_EQ(clutter.getMaskImageName().str(), "guid://ab");
				EXPECT_EQ(clutter.getThreshold(), 0.0f) << "left out: the default";
				EXPECT_EQ(clutter.getMaskMaxValue(), 255);
				EXPECT_EQ(clutter.getMinScaleMean(), 1.0f);
			}},
		{"clutter", Node::OBJECT_MESH_CLUTTER,
			R"("threshold": 0.25, "angle": 30, "step": 2, "orientation": 1, "intersection": 1,
			"mask_mesh": "guid://mm", "mask_min_value": 10, "mask_max_value": 200, "mask_flip_x": true,
			"mask_flip_y": true, "mask_inverse": true, "cutout_inverse": true, "cutout_intersection_mask": 4294967295,
			"min_scale": [0.5, 0.1], "max_scale": [2, 0.2], "offset": [-1, 0.3], "rotation": [[0, 0, 90], [1, 2, 180]])",
			[](const Node &node) {
				const auto &clutter = static_cast<const ObjectMeshClutter &>(node);
				EXPECT_EQ(clutter.getThreshold(), 0.25f);
				EXPECT_EQ(clutter.getAngle(), 30.0f);
				EXPECT_EQ(clutter.getStep(), 2.0f);
				EXPECT_EQ(clutter.getOrientation(), 1);
				EXPECT_EQ(clutter.getIntersection(), 1);
				EXPECT_TRUE(clutter.getIntersection(0)) << "the surface's own switch is another";
				EXPECT_EQ(clutter.getMaskMeshName().str(), "guid://mm");
				EXPECT_EQ(clutter.getMaskMinValue(), 10);
				EXPECT_EQ(clutter.getMaskMaxValue(), 200);
				EXPECT_EQ(clutter.getMaskFlipX(), 1);
				EXPECT_EQ(clutter.getMaskFlipY(), 1);
				EXPECT_EQ(clutter.getMaskInverse(), 1);
				EXPECT_EQ(clutter.getCutoutInverse(), 1);
				EXPECT_EQ(clutter.getCutoutIntersectionMask(), -1);
				EXPECT_EQ(clutter.getMinScaleMean(), 0.5f);
				EXPECT_EQ(clutter.getMinScaleSpread(), 0.1f);
				EXPECT_EQ(clutter.getMaxScaleMean(), 2.0f);
				EXPECT_EQ(clutter.getMaxScaleSpread(), 0.2f);
				EXPECT_EQ(clutter.getOffsetMean(), -1.0f);
				EXPECT_EQ(clutter.getOffsetSpread(), 0.3f);
				EXPECT_EQ(clutter.getMeshesRotationMean(), Math::vec3(0, 0, 90));
				EXPECT_EQ(clutter.getMeshesRotationSpread(), Math::vec3(1, 2, 180));
			}},
		{"grass", Node::OBJECT_GRASS, "",
			[](const Node &node) {
				const auto &grass = static_cast<const ObjectGrass &>(node);
				EXPECT_EQ(grass.getNumSurfaces(), 1);
				EXPECT_EQ(grass.getDensity(), 1.0f);
				EXPECT_EQ(grass.getSizeX(), 10.0f);
				EXPECT_EQ(grass.getThinning(), 1);
				EXPECT_EQ(grass.getMinHeight().mean, Math::vec4(1, 1, 1, 1));
				EXPECT_EQ(grass.getMinBend().mean, Math::vec4());
			}},
		{"grass", Node::OBJECT_GRASS,
			R"("seed": 5, "size": [4, 2], "subdivision": 8, "min_height": [[0.5, 0.6, 0.7, 0.8], [0.1, 0, 0, 0]],
			"surfaces": [{"enabled": false}])",
			[](const Node &node) {
				const auto &grass = static_cast<const ObjectGrass &>(node);
				EXPECT_EQ(grass.getSeed(), 5);
				EXPECT_EQ(grass.getSizeY(), 2.0f);
				EXPECT_EQ(grass.getSubdivision(), 8);
				EXPECT_EQ(grass.getMinHeight().mean, Math::vec4(0.5f, 0.6f, 0.7f, 0.8f));
				EXPECT_EQ(grass.getMinHeight().spread, Math::vec4(0.1f, 0, 0, 0));
				EXPECT_FALSE(grass.isEnabled(0));
			}},
		{"billboards", Node::OBJECT_BILLBOARDS, "",
			[](const Node &node) { EXPECT_EQ(static_cast<const ObjectBillboards &>(node).getNumBillboards(), 0); }},
		{"billboards", Node::OBJECT_BILLBOARDS, R"("billboards": [[1, 2], [0.5, 3]])",
			[](const Node &node) {
				const auto &billboards = static_cast<const ObjectBillboards &>(node);
				ASSERT_EQ(billboards.getNumBillboards(), 2);
				EXPECT_EQ(billboards.getWidth(1), 0.5f);
				EXPECT_EQ(billboards.getHeight(1), 3.0f);
				EXPECT_EQ(billboards.getWidth(2), 0.0f) << "past the list";
			}},
		{"dynamic", Node::OBJECT_MESH_DYNAMIC, R"("mesh_name": "procedural_box")",
			[](const Node &node) {
				EXPECT_EQ(static_cast<const ObjectMeshDynamic &>(node).getMeshName().str(), "procedural_box");
			}},
		{"spline_cluster", Node::OBJECT_MESH_SPLINE_CLUSTER, "",
			[](const Node &node) {
				const auto &spline = static_cast<const ObjectMeshSplineCluster &>(node);
				EXPECT_TRUE(spline.getPoints().empty());
				EXPECT_EQ(spline.getSpacing(), 1.0);
			}},
		{"spline_cluster", Node::OBJECT_MESH_SPLINE_CLUSTER, R"("points": [[0, 0, 0], [4, 0, 0.5]], "spacing": 2.5)",
			[](const Node &node) {
				const auto &spline = static_cast<const ObjectMeshSplineCluster &>(node);
				ASSERT_EQ(spline.getPoints().size(), 2);
				EXPECT_EQ(spline.getPoints()[1], Math::dvec3(4, 0, 0.5));
				EXPECT_EQ(spline.getSpacing(), 2.5);
			}},
		{"decal", Node::DECAL_MESH, "",
			[](const Node &node) {
				const auto &decal = static_cast<const DecalMesh &>(node);
				EXPECT_EQ(decal.getMaterialPath().str(), "");
				EXPECT_EQ(decal.getViewportMask(), -1);
				EXPECT_EQ(decal.getMinVisibleDistance(), 0.0f);
				EXPECT_EQ(decal.getMaxVisibleDistance(), INF);
			}},
		{"decal", Node::DECAL_MESH,
			R"("material": "guid://cd", "viewport_mask": 6, "min_visible_distance": 1, "max_visible_distance": 40,
			"min_fade_distance": 2, "max_fade_distance": 3)",
			[](const Node &node) {
				const auto &decal = static_cast<const DecalMesh &>(node);
				EXPECT_EQ(decal.getMaterialPath().str(), "guid://cd");
				EXPECT_EQ(decal.getViewportMask(), 6);
				EXPECT_EQ(decal.getMinVisibleDistance(), 1.0f);
				EXPECT_EQ(decal.getMaxVisibleDistance(), 40.0f);
				EXPECT_EQ(decal.getMinFadeDistance(), 2.0f);
				EXPECT_EQ(decal.getMaxFadeDistance(), 3.0f);
			}},
		{"reference", Node::NODE_REFERENCE, R"("reference": "nodes/pile.node")",
			[](const Node &node) {
				const auto &reference = static_cast<const NodeReference &>(node);
				EXPECT_EQ(reference.getNodePath().str(), "nodes/pile.node");
				EXPECT_TRUE(reference.getContents().empty()) << "a file read alone brings no content";
			}},
	};
	for (const Case &c : cases)
	{
		String error;
		const Ptr<Node> node = readOne(c.type, c.keys, error);
		ASSERT_NE(node, nullptr) << c.type << " " << c.keys << ": " << error.get();
		EXPECT_EQ(node->getType(), c.number) << c.type;
		EXPECT_STREQ(node->getTypeName(), c.type);
		SCOPED_TRACE(std::string(c.type) + " " + c.keys);
		c.check(*node);
	}
}

TEST(WorldClasses, BadValuesAreRefusedNamingTheNodeAndTheKey)
{
	const struct
	{
		const char *type;
		std::string keys;
		const char *error;
	} cases[] = {
		{"mesh", R"("enabled": 1)", "\"enabled\" must be true or false"},
		{"mesh", R"("surfaces": {})", "\"surfaces\" must be a list of objects"},
		{"cluster", R"("surfaces": [{}, 3])", "\"surfaces\" #1: not an object"},
		{"mesh", R"("surfaces": [{"viewport_mask": -1}])",
			"\"surfaces\" #0: \"viewport_mask\" must be a whole number from 0 to 4294967295"},
		{"clutter", R"("surfaces": [{"sound_occlusion_mask": 4294967296}])",
			"\"surfaces\" #0: \"sound_occlusion_mask\" must be a whole number from 0 to 4294967295"},
		{"skinned", R"("surfaces": [{"shadow_mask": 1.5}])",
			"\"surfaces\" #0: \"shadow_mask\" must be a whole number from 0 to 4294967295"},
		{"mesh", R"("surfaces": [{"collision": "yes"}])", "\"surfaces\" #0: \"collision\" must be true or false"},
		{"billboards", R"("surfaces": [{"enabled": 0}])", "\"surfaces\" #0: \"enabled\" must be true or false"},
		{"mesh", R"("surfaces": [{"lighting_mode": 3}])", "\"surfaces\" #0: \"lighting_mode\" must be 0, 1 or 2"},
		{"mesh", R"("surfaces": [{"min_parent": 0.5}])", "\"surfaces\" #0: \"min_parent\" must be a whole number"},
		{"mesh", R"("surfaces": [{"min_fade_distance": null}])",
			"\"surfaces\" #0: \"min_fade_distance\" must be a finite number"},
		// Finite as a double, not as the float the surface keeps.
		{"dynamic", R"("surfaces": [{"max_visible_distance": 1e39}])",
			"\"surfaces\" #0: \"max_visible_distance\" must be a finite number or null"},
		{"cluster", R"("instances": [[1, 2]])", "\"instances\" must be a list of lists of 16 finite numbers"},
		{"cluster", R"("instances": {})", "\"instances\" must be a list of lists of 16 finite numbers"},
		{"clutter", R"("seed": 1.5)", "\"seed\" must be a whole number"},
		{"clutter", R"("density": "dense")", "\"density\" must be a finite number"},
		{"clutter", R"("density": 1e40)", "\"density\" must be a finite number"},
		{"clutter", R"("size": [1])", "\"size\" must be a list of 2 finite numbers"},
		{"clutter", R"("size": [1e39, 1])", "\"size\" must be a list of 2 finite numbers"},
		{"clutter", R"("mask": 3)", "\"mask\" must be a text"},
		{"clutter", R"("mask_mesh": null)", "\"mask_mesh\" must be a text"},
		{"grass", R"("mask_flip_x": 1)", "\"mask_flip_x\" must be true or false"},
		{"clutter", R"("cutout_intersection_mask": -1)",
			"\"cutout_intersection_mask\" must be a whole number from 0 to 4294967295"},
		{"grass", R"("threshold": [0.5])", "\"threshold\" must be a finite number"},
		{"clutter", R"("min_scale": [1])", "\"min_scale\" must be a list of 2 finite numbers"},
		{"clutter", R"("offset": [1, 1e39])", "\"offset\" must be a list of 2 finite numbers"},
		{"clutter", R"("rotation": [[1, 2, 3]])", "\"rotation\" must be a list of 2 lists of 3 finite numbers"},
		{"grass", R"("thinning": 0.5)", "\"thinning\" must be a whole number"},
		{"grass", R"("aspect": [[1, 1, 1, 1], [0, 0, 0]])", "\"aspect\" must be a list of 2 lists of 4 finite numbers"},
		{"grass", R"("max_height": [[1, 1, 1, 1e39], [0, 0, 0, 0]])",
			"\"max_height\" must be a list of 2 lists of 4 finite numbers"},
		{"billboards", R"("billboards": [[1]])", "\"billboards\" must be a list of lists of 2 finite numbers"},
		{"billboards", R"("billboards": [[1e39, 1]])", "\"billboards\" must be a list of lists of 2 finite numbers"},
		{"dynamic", R"("mesh_name": false)", "\"mesh_name\" must be a text"},
		{"spline_cluster", R"("points": [[1, 2]])", "\"points\" must be a list of lists of 3 finite numbers"},
		{"spline_cluster", R"("spacing": null)", "\"spacing\" must be a finite number"},
		{"decal", R"("material": ["guid://cd"])", "\"material\" must be a text"},
		{"decal", R"("viewport_mask": -2)", "\"viewport_mask\" must be a whole number from 0 to 4294967295"},
		{"decal", R"("max_fade_distance": 1e39)", "\"max_fade_distance\" must be a finite number"},
		{"reference", R"("reference": 12)", "\"reference\" must be a text"},
	};
	for (const auto &c : cases)
	{
		// The node's number in the file is its place: the bad node comes second.
		const std::string text =
			R"({"nodes": [{"id": 1, "type": "dummy"}, {"id": 2, "type": ")" + std::string(c.type) + "\", " + c.keys + "}]}";
		Vector<Ptr<Node>> nodes;
		String error;
		EXPECT_FALSE(WorldFile::read(text, nodes, error)) << c.keys;
		EXPECT_EQ(error.str(), std::string("node #1: ") + c.error) << c.keys;
		EXPECT_TRUE(nodes.empty());
	}
}

TEST(WorldClasses, ListsLongerThanTheLimitAreRefused)
{
	std::string surfaces;
	for (int i = 0; i <= WorldFile::MAX_SURFACES; ++i)
		surfaces += i ? ", {}" : "{}";
	String error;
	EXPECT_EQ(readOne("mesh", "\"surfaces\": [" + surfaces + "]", error), nullptr);
	EXPECT_EQ(error.str(), "node #0: \"surfaces\" must be a list of at most 65536 entries");
}

TEST(WorldClasses, ClassKeysAreWrittenOnlyWhereTheyDifferFromTheirDefaults)
{
	const struct
	{
		const char *type;
		std::string keys;
		const char *written;
	} cases[] = {
		{"dummy", R"("enabled": false)", "{}"},
		{"mesh", "", "{}"},
		{"mesh", R"("enabled": true, "surfaces": [{"viewport_mask": 4294967295, "max_visible_distance": null}])", "{}"},
		// Surfaces at their defaults after the last changed one are dropped; those before keep its index.
		{"mesh", R"("enabled": false, "surfaces": [{}, {"shadow_mask": 0, "max_visible_distance": 0.1, "lightmap": true}, {}])",
			R"({"enabled": false, "surfaces": [{}, {"shadow_mask": 0, "lightmap": true, "max_visible_distance": 0.1}]})"},
		{"cluster", R"("instances": [[1,0,0,0, 0,1,0,0, 0,0,1,0, 0.5,-2,1e-7,1]])",
			R"({"instances": [[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5, -2, 1e-07, 1]]})"},
		{"clutter", R"("seed": 0, "density": 1, "size": [10, 10])", "{}"},
		{"clutter", R"("seed": 3, "size": [20, 10], "mask": "m\"q")",
			R"({"seed": 3, "size": [20, 10], "mask": "m\"q"})"},
		{"clutter", R"("mask_max_value": 255, "min_scale": [1, 0.5], "rotation": [[0, 0, 0], [0, 0, 0]])",
			R"({"min_scale": [1, 0.5]})"},
		{"grass", R"("thinning": 1, "aspect": [[1, 1, 1, 1], [0, 0, 0, 0]], "surfaces": [{"enabled": true}])", "{}"},
		{"grass", R"("surfaces": [{"enabled": false}], "mask_inverse": false, "variation": 2, "offset": [[0, 0, 0, 0], [1, 0, 0, 0]])",
			R"({"surfaces": [{"enabled": false}], "variation": 2, "offset": [[0, 0, 0, 0], [1, 0, 0, 0]]})"},
		{"billboards", R"("billboards": [[1, 2]])", R"({"billboards": [[1, 2]]})"},
		{"dynamic", R"("mesh_name": "procedural_box")", R"({"mesh_name": "procedural_box"})"},
		{"spline_cluster", R"("points": [[0, 0, 0], [1, 2, 3]], "spacing": 1)",
			R"({"points": [[0, 0, 0], [1, 2, 3]]})"},
		{"decal", R"("material": "guid://cd", "max_visible_distance": 12.5, "min_fade_distance": 0)",
			R"({"material": "guid://cd", "max_visible_distance": 12.5})"},
		{"reference", R"("reference": "nodes/pile.node")", R"({"reference": "nodes/pile.node"})"},
	};
	for (const auto &c : cases)
	{
		String error;
		const Ptr<Node> node = readOne(c.type, c.keys, error);
		ASSERT_NE(node, nullptr) << error.get();
		EXPECT_EQ(WorldFile::writeClassKeys(*node), c.written) << c.type << " " << c.keys;
	}
}

TEST(WorldClasses, WrittenKeysReadBackToTheSameNodeAndACloneKeepsThemToo)
{
	const struct
	{
		const char *type;
		std::string keys;
	} cases[] = {
		{"mesh", R"("enabled": false, "surfaces": [{"collision": true, "min_visible_distance": 0.3, "custom_texture": true}])"},
		{"cluster", R"("surfaces": [{}, {"lighting_mode": 1}], "instances": [[0.1,0.2,0.3,0, 0,1,0,0, 0,0,1,0, 1,2,3,1]])"},
		{"clutter", R"("seed": 42, "density": 0.3, "size": [20.5, 19.75], "mask": "guid://ee")"},
		{"clutter", R"("mask_mesh": "guid://ef", "mask_flip_y": true, "step": 0.1, "max_scale": [1.5, 0.25],
			"rotation": [[0.1, 0.2, 0.3], [4, 5, 6]], "cutout_intersection_mask": 2147483648)"},
		{"grass", R"("surfaces": [{"viewport_mask": 2}], "density": 0.7, "num_textures": 3,
			"max_bend": [[0.1, 0.2, 0.3, 0.4], [0.5, 0.6, 0.7, 0.8]])"},
		{"billboards", R"("enabled": false, "billboards": [[1, 1], [0.3, 0.7]])"},
		{"skinned", R"("surfaces": [{"cast_shadow": false}])"},
		{"dynamic", R"("mesh_name": "procedural_box", "enabled": false)"},
		{"spline_cluster", R"("points": [[0, 0, 0], [3.3333333333333335, 0, 0]], "spacing": 0.7)"},
		{"decal", R"("material": "guid://cd", "viewport_mask": 1, "min_visible_distance": 0.1, "max_fade_distance": 7)"},
		{"reference", R"("reference": "guid://0123456789012345678901234567890123456789")"},
	};
	for (const auto &c : cases)
	{
		String error;
		const Ptr<Node> node = readOne(c.type, c.keys + R"(, "name": "n", "mesh": "guid://aa", "materials": ["guid://bb"])", error);
		ASSERT_NE(node, nullptr) << error.get();
		const std::string written = WorldFile::writeClassKeys(*node);
		EXPECT_NE(written, "{}") << c.type;

		const std::string keys = written.substr(1, written.size() - 2);
		const Ptr<Node> again = readOne(c.type, keys, error);
		ASSERT_NE(again, nullptr) << written << ": " << error.get();
		EXPECT_EQ(WorldFile::writeClassKeys(*again), written) << c.type;

		const Ptr<Node> clone = node->clone();
		EXPECT_EQ(clone->getType(), node->getType()) << c.type;
		EXPECT_EQ(WorldFile::writeClassKeys(*clone), written) << c.type;
		EXPECT_EQ(clone->getName().str(), "n");
		EXPECT_EQ(clone->getMeshPath().str(), "guid://aa");
		EXPECT_EQ(clone->getMaterialPaths().size(), 1);
		EXPECT_FALSE(clone->isInWorld());
	}
}

TEST(WorldClasses, WhatTheWriterSavesTheReaderAcceptsWithListsCutToTheLimit)
{
	const auto roundTrip = [](const Node &node, const char *type, String &error) {
		const std::string written = WorldFile::writeClassKeys(node);
		return readOne(type, written.substr(1, written.size() - 2), error);
	};

	{
		// A mode the reader does not know is left out: the surface reads back at the default mode.
		const Ptr<Node> mesh = Node::create(Node::OBJECT_MESH_STATIC);
		SurfaceSettings settings;
		settings.lighting_mode = 7;
		settings.collision = true;
		static_cast<Object &>(*mesh).setSurfaceSettings(0, settings);
		String error;
		const Ptr<Node> again = roundTrip(*mesh, "mesh", error);
		ASSERT_NE(again, nullptr) << error.get();
		EXPECT_EQ(static_cast<Object &>(*again).getLightingMode(0), 0);
		EXPECT_TRUE(static_cast<Object &>(*again).getCollision(0));
	}
	{
		LogCapture log;
		const Ptr<Node> mesh = Node::create(Node::OBJECT_MESH_STATIC);
		mesh->setName("big");
		SurfaceSettings settings;
		settings.collision = true;
		for (int i = 0; i <= WorldFile::MAX_SURFACES; ++i)
			static_cast<Object &>(*mesh).setSurfaceSettings(i, settings);
		String error;
		const Ptr<Node> again = roundTrip(*mesh, "mesh", error);
		ASSERT_NE(again, nullptr) << error.get();
		EXPECT_EQ(static_cast<Object &>(*again).getNumSurfaceSettings(), WorldFile::MAX_SURFACES);
		EXPECT_EQ(log.count(Log::LEVEL_WARNING, "WorldFile: node \"big\""), 1);
	}
	{
		LogCapture log;
		const Ptr<Node> spline = Node::create(Node::OBJECT_MESH_SPLINE_CLUSTER);
		Vector<Math::dvec3> points;
		for (int i = 0; i <= WorldFile::MAX_LIST_LENGTH; ++i)
			points.append(Math::dvec3(i % 7, 0, 0));
		static_cast<ObjectMeshSplineCluster &>(*spline).setPoints(points);
		String error;
		const Ptr<Node> again = roundTrip(*spline, "spline_cluster", error);
		ASSERT_NE(again, nullptr) << error.get();
		const Vector<Math::dvec3> &read = static_cast<ObjectMeshSplineCluster &>(*again).getPoints();
		ASSERT_EQ(read.size(), WorldFile::MAX_LIST_LENGTH);
		EXPECT_EQ(read[WorldFile::MAX_LIST_LENGTH - 1].x, (WorldFile::MAX_LIST_LENGTH - 1) % 7);
		EXPECT_EQ(log.count(Log::LEVEL_WARNING, "WorldFile: node"), 1);
	}
}

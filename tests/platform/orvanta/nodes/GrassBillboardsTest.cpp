#include "TempFolder.h"

#include <Orvanta/Material.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>
#include <Orvanta/World.h>
#include <Orvanta/WorldFile.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using Orvanta::Node;
using Orvanta::ObjectBillboards;
using Orvanta::ObjectGrass;
using Orvanta::Ptr;
using Orvanta::String;
using Orvanta::World;
using Orvanta::Math::vec4;

namespace
{

// A value of a class: set to something other than its default, then looked for in a copy.
template <class T>
struct Value
{
	const char *name;
	std::function<void(T &)> set;
	std::function<void(const T &)> check;
};

const std::vector<Value<ObjectGrass>> GRASS_VALUES = {
	{"thinning", [](ObjectGrass &g) { g.setThinning(3); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getThinning(), 3); }},
	{"variation", [](ObjectGrass &g) { g.setVariation(2); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getVariation(), 2); }},
	{"orientation", [](ObjectGrass &g) { g.setOrientation(1); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getOrientation(), 1); }},
	{"intersection", [](ObjectGrass &g) { g.setIntersection(1); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getIntersection(), 1); }},
	{"num_textures", [](ObjectGrass &g) { g.setNumTextures(4); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getNumTextures(), 4); }},
	{"mask image", [](ObjectGrass &g) { g.setMaskImageName("textures/mask.texture", 1); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getMaskImageName().str(), "textures/mask.texture"); }},
	{"mask mesh", [](ObjectGrass &g) { g.setMaskMeshName("meshes/ground.mesh", 0); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getMaskMeshName().str(), "meshes/ground.mesh"); }},
	{"mask min", [](ObjectGrass &g) { g.setMaskMinValue(12); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getMaskMinValue(), 12); }},
	{"mask max", [](ObjectGrass &g) { g.setMaskMaxValue(99); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getMaskMaxValue(), 99); }},
	{"flip x", [](ObjectGrass &g) { g.setMaskFlipX(1); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getMaskFlipX(), 1); }},
	{"flip y", [](ObjectGrass &g) { g.setMaskFlipY(1); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getMaskFlipY(), 1); }},
	{"mask inverse", [](ObjectGrass &g) { g.setMaskInverse(1); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getMaskInverse(), 1); }},
	{"cutout inverse", [](ObjectGrass &g) { g.setCutoutInverse(1); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getCutoutInverse(), 1); }},
	{"cutout mask", [](ObjectGrass &g) { g.setCutoutIntersectionMask(-2); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getCutoutIntersectionMask(), -2); }},
	{"seed", [](ObjectGrass &g) { g.setSeed(-17); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getSeed(), -17); }},
	{"size x", [](ObjectGrass &g) { g.setSizeX(3.5f); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getSizeX(), 3.5f); }},
	{"size y", [](ObjectGrass &g) { g.setSizeY(0.75f); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getSizeY(), 0.75f); }},
	{"density", [](ObjectGrass &g) { g.setDensity(0.3f); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getDensity(), 0.3f); }},
	{"threshold", [](ObjectGrass &g) { g.setThreshold(0.6f); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getThreshold(), 0.6f); }},
	{"angle", [](ObjectGrass &g) { g.setAngle(45.0f); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getAngle(), 45.0f); }},
	{"step", [](ObjectGrass &g) { g.setStep(8.0f); }, [](const ObjectGrass &g) { EXPECT_EQ(g.getStep(), 8.0f); }},
	{"subdivision", [](ObjectGrass &g) { g.setSubdivision(8); },
		[](const ObjectGrass &g) { EXPECT_EQ(g.getSubdivision(), 8); }},
	{"min bend", [](ObjectGrass &g) { g.setMinBend(vec4(0.1f, 0.2f, 0.3f, 0.4f), vec4(1, 2, 3, 4)); },
		[](const ObjectGrass &g) {
			EXPECT_EQ(g.getMinBend().mean, vec4(0.1f, 0.2f, 0.3f, 0.4f));
			EXPECT_EQ(g.getMinBend().spread, vec4(1, 2, 3, 4));
		}},
	{"max bend", [](ObjectGrass &g) { g.setMaxBend(vec4(5, 6, 7, 8), vec4(0.5f, 0, 0, 0)); },
		[](const ObjectGrass &g) {
			EXPECT_EQ(g.getMaxBend().mean, vec4(5, 6, 7, 8));
			EXPECT_EQ(g.getMaxBend().spread, vec4(0.5f, 0, 0, 0));
		}},
	{"min height", [](ObjectGrass &g) { g.setMinHeight(vec4(0.25f, 0.25f, 0.25f, 0.25f), vec4(0.1f, 0.1f, 0.1f, 0.1f)); },
		[](const ObjectGrass &g) {
			EXPECT_EQ(g.getMinHeight().mean, vec4(0.25f, 0.25f, 0.25f, 0.25f));
			EXPECT_EQ(g.getMinHeight().spread, vec4(0.1f, 0.1f, 0.1f, 0.1f));
		}},
	{"max height", [](ObjectGrass &g) { g.setMaxHeight(vec4(2, 2, 2, 2), vec4(0, 0, 0, 0.3f)); },
		[](const ObjectGrass &g) {
			EXPECT_EQ(g.getMaxHeight().mean, vec4(2, 2, 2, 2));
			EXPECT_EQ(g.getMaxHeight().spread, vec4(0, 0, 0, 0.3f));
		}},
	{"aspect", [](ObjectGrass &g) { g.setAspect(vec4(0.5f, 1, 1, 1), vec4(0, 0.2f, 0, 0)); },
		[](const ObjectGrass &g) {
			EXPECT_EQ(g.getAspect().mean, vec4(0.5f, 1, 1, 1));
			EXPECT_EQ(g.getAspect().spread, vec4(0, 0.2f, 0, 0));
		}},
	{"offset", [](ObjectGrass &g) { g.setOffset(vec4(-1, 0, 0, 0), vec4(0.1f, 0, 0, 0)); },
		[](const ObjectGrass &g) {
			EXPECT_EQ(g.getOffset().mean, vec4(-1, 0, 0, 0));
			EXPECT_EQ(g.getOffset().spread, vec4(0.1f, 0, 0, 0));
		}},
	{"rotation", [](ObjectGrass &g) { g.setRotation(vec4(90, 90, 90, 90), vec4(180, 180, 180, 180)); },
		[](const ObjectGrass &g) {
			EXPECT_EQ(g.getRotation().mean, vec4(90, 90, 90, 90));
			EXPECT_EQ(g.getRotation().spread, vec4(180, 180, 180, 180));
		}},
	{"surface switch and masks",
		[](ObjectGrass &g) {
			g.setEnabled(false, 0);
			g.setViewportMask(0x5, 0);
			g.setShadowMask(0x6, 0);
		},
		[](const ObjectGrass &g) {
			EXPECT_FALSE(g.isEnabled(0));
			EXPECT_EQ(g.getViewportMask(0), 0x5);
			EXPECT_EQ(g.getShadowMask(0), 0x6);
		}},
};

const std::vector<Value<ObjectBillboards>> BILLBOARD_VALUES = {
	{"billboards",
		[](ObjectBillboards &b) {
			EXPECT_EQ(b.addBillboard(1.5f, 2.5f), 0);
			EXPECT_EQ(b.addBillboard(0.25f, 4.0f), 1);
		},
		[](const ObjectBillboards &b) {
			ASSERT_EQ(b.getNumBillboards(), 2);
			EXPECT_EQ(b.getWidth(0), 1.5f);
			EXPECT_EQ(b.getHeight(0), 2.5f);
			EXPECT_EQ(b.getWidth(1), 0.25f);
			EXPECT_EQ(b.getHeight(1), 4.0f);
		}},
	{"surface switch and masks",
		[](ObjectBillboards &b) {
			b.setEnabled(false, 0);
			b.setViewportMask(0x10, 0);
			b.setShadowMask(0, 0);
		},
		[](const ObjectBillboards &b) {
			EXPECT_FALSE(b.isEnabled(0));
			EXPECT_EQ(b.getViewportMask(0), 0x10);
			EXPECT_EQ(b.getShadowMask(0), 0);
		}},
	{"node switch", [](ObjectBillboards &b) { b.setEnabled(false); },
		[](const ObjectBillboards &b) { EXPECT_FALSE(b.isEnabled()); }},
};

class GrassBillboardsTest : public ::testing::Test
{
protected:
	void TearDown() override { World::unload(); }

	// The node as a world file holds it, read back by loading that file.
	template <class T>
	Ptr<T> throughWorldFile(const T &node)
	{
		const std::string keys = Orvanta::WorldFile::writeClassKeys(node);
		const std::string text = R"({"nodes": [{"id": 7, "type": ")" + std::string(node.getTypeName()) + "\""
			+ (keys == "{}" ? "" : ", " + keys.substr(1, keys.size() - 2)) + "}]}";
		const QString path = folder.write(QStringLiteral("saved.world"), QByteArray::fromStdString(text));
		String error;
		EXPECT_TRUE(World::load(path.toUtf8().constData(), &error)) << error.get() << "\n" << text;
		return std::dynamic_pointer_cast<T>(World::getNodeByID(7));
	}

	template <class T>
	void expectEveryValueKept(int type, const std::vector<Value<T>> &values)
	{
		const Ptr<T> node = std::dynamic_pointer_cast<T>(Node::create(type));
		ASSERT_NE(node, nullptr);
		EXPECT_EQ(node->getType(), type);
		EXPECT_EQ(node->getNumSurfaces(), 1);
		for (const Value<T> &value : values)
			value.set(*node);
		const auto material = std::make_shared<Orvanta::Material>(String("impostor.mat"));
		node->setMaterial(material, 0);

		const Ptr<T> loaded = throughWorldFile(*node);
		ASSERT_NE(loaded, nullptr);
		const Ptr<T> clone = std::dynamic_pointer_cast<T>(node->clone());
		ASSERT_NE(clone, nullptr);
		EXPECT_EQ(clone->getMaterial(0), material) << "a material set in code is kept by a copy";
		for (const Value<T> &value : values)
		{
			SCOPED_TRACE(value.name);
			{
				SCOPED_TRACE("saved and loaded");
				value.check(*loaded);
			}
			{
				SCOPED_TRACE("cloned");
				value.check(*clone);
			}
		}
	}

	TempFolder folder;
};

} // namespace

TEST_F(GrassBillboardsTest, EveryValueOfGrassIsSavedLoadedAndCloned)
{
	expectEveryValueKept<ObjectGrass>(Node::OBJECT_GRASS, GRASS_VALUES);
}

TEST_F(GrassBillboardsTest, EveryValueOfBillboardsIsSavedLoadedAndCloned)
{
	expectEveryValueKept<ObjectBillboards>(Node::OBJECT_BILLBOARDS, BILLBOARD_VALUES);
}

TEST_F(GrassBillboardsTest, EachIsMadeByItsTypeAndItsTextAndStartsOutsideTheWorld)
{
	const struct
	{
		int type;
		const char *text;
		Ptr<Node> made;
	} cases[] = {
		{Node::OBJECT_GRASS, "grass", ObjectGrass::create()},
		{Node::OBJECT_BILLBOARDS, "billboards", ObjectBillboards::create()},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.text);
		EXPECT_STREQ(Node::getTypeName(c.type), c.text);
		EXPECT_EQ(Node::getTypeByName(c.text), c.type);
		EXPECT_EQ(c.made->getType(), c.type);
		EXPECT_FALSE(c.made->isInWorld());
		EXPECT_EQ(Orvanta::WorldFile::writeClassKeys(*c.made), "{}") << "a new node is at its defaults";
		EXPECT_TRUE(Orvanta::Material::isNodeTypeSupported(c.type));
	}
}

TEST_F(GrassBillboardsTest, AMaskHeldInMemoryIsCopiedAndLeftOutOfTheFile)
{
	const Ptr<ObjectGrass> grass = ObjectGrass::create();
	const Ptr<Orvanta::Image> picture = Orvanta::Image::create();
	picture->resize(2, 1);
	picture->setPixel(1, 0, Orvanta::Image::pack(10, 20, 30));
	grass->setMaskImageName("textures/old.texture", 0);
	grass->setMaskImage(picture, 1);
	picture->setPixel(1, 0, 0); // the grass keeps what it was given
	EXPECT_TRUE(grass->getMaskImageName().empty()) << "the picture replaces the named mask";

	const Ptr<Orvanta::Image> fetched = Orvanta::Image::create();
	ASSERT_TRUE(grass->getMaskImage(fetched));
	EXPECT_EQ(fetched->getWidth(), 2);
	EXPECT_EQ(fetched->getPixel(1, 0), Orvanta::Image::pack(10, 20, 30));
	EXPECT_TRUE(std::dynamic_pointer_cast<ObjectGrass>(grass->clone())->getMaskImage(Orvanta::Image::create()));

	const Ptr<ObjectGrass> loaded = throughWorldFile(*grass);
	ASSERT_NE(loaded, nullptr);
	EXPECT_FALSE(loaded->getMaskImage(Orvanta::Image::create()));
	EXPECT_TRUE(loaded->getMaskImageName().empty());

	// A mesh likewise; and a name given afterwards drops what memory held.
	const auto mesh = std::make_shared<Orvanta::Mesh>();
	ASSERT_TRUE(mesh->create({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}, {}));
	grass->setMaskMesh(mesh, 1);
	const auto fetched_mesh = std::make_shared<Orvanta::Mesh>();
	ASSERT_TRUE(grass->getMaskMesh(fetched_mesh));
	EXPECT_EQ(fetched_mesh->getNumVertices(), 3);
	grass->setMaskMeshName(folder.file(QStringLiteral("missing.mesh")).toUtf8().constData(), 1);
	EXPECT_FALSE(grass->getMaskMesh(fetched_mesh)) << "the named file cannot be read";
	EXPECT_EQ(fetched_mesh->getNumVertices(), 3) << "a failed fetch leaves the mesh as it was";
	EXPECT_FALSE(grass->getMaskImage(nullptr));
}

TEST(GrassPlacement, TheSeedPlacesTheBladesOverTheRectangleWithTheirSizesBetweenTheMeans)
{
	ObjectGrass grass;
	grass.setSizeX(4.0f);
	grass.setSizeY(2.0f);
	grass.setDensity(2.5f);
	grass.setMinHeight(vec4(1, 9, 9, 9), vec4());
	grass.setMaxHeight(vec4(3, 9, 9, 9), vec4());
	grass.setAspect(vec4(0.5f, 9, 9, 9), vec4());
	const Orvanta::Vector<ObjectGrass::Blade> blades = grass.getBlades();
	ASSERT_EQ(blades.size(), 20);
	for (const ObjectGrass::Blade &blade : blades)
	{
		EXPECT_LE(std::fabs(blade.position.x), 2.0);
		EXPECT_LE(std::fabs(blade.position.y), 1.0);
		EXPECT_EQ(blade.position.z, 0.0);
		EXPECT_GE(blade.height, 1.0);
		EXPECT_LE(blade.height, 3.0);
		EXPECT_DOUBLE_EQ(blade.width, blade.height * 0.5);
	}
	// The same settings give the same blades; another seed others.
	const Orvanta::Vector<ObjectGrass::Blade> again = grass.getBlades();
	EXPECT_EQ(again[7].position, blades[7].position);
	EXPECT_EQ(again[7].height, blades[7].height);
	grass.setSeed(1);
	EXPECT_NE(grass.getBlades()[7].position, blades[7].position);

	grass.setDensity(1e6f);
	EXPECT_EQ(grass.getBlades().size(), ObjectGrass::MAX_QUADS);
	const float nothing[] = {0.0f, -1.0f, NAN, INFINITY};
	for (float bad : nothing)
	{
		grass.setDensity(bad);
		EXPECT_TRUE(grass.getBlades().empty()) << bad;
	}
	grass.setDensity(1.0f);
	grass.setMaxHeight(vec4(), vec4());
	grass.setMinHeight(vec4(), vec4());
	EXPECT_TRUE(grass.getBlades().empty()) << "blades of no height are left out";
}

#include "TempFolder.h"

#include <Orvanta/ObjectMeshStatic.h>
#include <Orvanta/WorldFile.h>

#include <gtest/gtest.h>

#include <string>

using Orvanta::Node;
using Orvanta::Object;
using Orvanta::ObjectMeshStatic;
using Orvanta::Ptr;

namespace
{

// Two triangles, each a surface of its own.
const char *const TWO_SURFACES = R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0], "indices": [0, 1, 2, 2, 1, 3],
	"surfaces": [{"name": "bark", "first": 0, "count": 3}, {"name": "leaves", "first": 3, "count": 3}]})";

void expectSurfaces(const Object &object)
{
	EXPECT_TRUE(object.isEnabled(0));
	EXPECT_FALSE(object.isEnabled(1));
	EXPECT_EQ(object.getViewportMask(0), 3);
	EXPECT_EQ(object.getViewportMask(1), -1);
	EXPECT_EQ(object.getShadowMask(0), -1);
	EXPECT_EQ(object.getShadowMask(1), 0);
	EXPECT_TRUE(object.isEnabled()) << "the node's own switch is another";
}

} // namespace

TEST(ObjectSurfaces, ACreatedStaticMeshHasItsMeshsSurfacesEachWithItsSwitchAndMasksSavedAndCopied)
{
	TempFolder folder;
	const QByteArray path = folder.write(QStringLiteral("tree.mesh"), TWO_SURFACES).toUtf8();
	const Ptr<ObjectMeshStatic> mesh = ObjectMeshStatic::create(path.constData());
	ASSERT_NE(mesh, nullptr);
	EXPECT_FALSE(mesh->isInWorld());
	EXPECT_EQ(mesh->getMeshPath().str(), path.toStdString());
	ASSERT_EQ(mesh->getNumSurfaces(), 2);
	EXPECT_STREQ(mesh->getSurfaceName(1), "leaves");

	mesh->setEnabled(false, 1);
	mesh->setViewportMask(3, 0);
	mesh->setShadowMask(0, 1);
	// Surfaces the mesh does not have are not made up.
	mesh->setEnabled(false, 2);
	mesh->setViewportMask(0, -1);
	EXPECT_EQ(mesh->getNumSurfaceSettings(), 2);
	expectSurfaces(*mesh);

	const std::string keys = Orvanta::WorldFile::writeClassKeys(*mesh);
	EXPECT_EQ(keys, R"({"surfaces": [{"viewport_mask": 3}, {"shadow_mask": 0, "enabled": false}]})");
	Orvanta::Vector<Ptr<Node>> nodes;
	Orvanta::String error;
	ASSERT_TRUE(Orvanta::WorldFile::read(
		R"({"nodes": [{"id": 1, "type": "mesh", )" + keys.substr(1, keys.size() - 2) + "}]}", nodes, error))
		<< error.get();
	{
		SCOPED_TRACE("read back");
		expectSurfaces(static_cast<const Object &>(*nodes[0]));
	}
	{
		SCOPED_TRACE("cloned");
		const Ptr<Node> clone = mesh->clone();
		expectSurfaces(static_cast<const Object &>(*clone));
		EXPECT_EQ(static_cast<const Object &>(*clone).getMesh(), mesh->getMesh());
	}
}

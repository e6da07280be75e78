#include "MaterialFileFixture.h"

#include "ImpostorBaseMaterials.h"

#include <Orvanta/Material.h>

#include <QFile>
#include <QFileInfo>

using Orvanta::Material;
using Orvanta::Materials;
using Orvanta::Ptr;

namespace
{

using CoreImpostorMaterials = MaterialFileFixture;

const struct
{
	const char *name;
	const char *path;
} BASES[] = {
	{"Orvanta::grass_impostor_base", "core/materials/grass_impostor_base.mat"},
	{"Orvanta::billboards_impostor_base", "core/materials/billboards_impostor_base.mat"},
};

} // namespace

TEST_F(CoreImpostorMaterials, TheBasesAreFoundOnlyWhenTheCoreDataHoldsThem)
{
	for (const auto &base : BASES)
		EXPECT_FALSE(Materials::findManualMaterial(base.name)) << base.name;
	EXPECT_EQ(warnings(), 0);

	QString error;
	ASSERT_TRUE(ImpostorBaseMaterials::write(folder.path(), &error)) << error.toStdString();
	for (const auto &base : BASES)
	{
		SCOPED_TRACE(base.name);
		const Orvanta::OGUID guid = Orvanta::OGUID::generate();
		ASSERT_TRUE(Orvanta::FileSystem::addGUID(base.path, guid));
		const Ptr<Material> material = Materials::findManualMaterial(base.name);
		ASSERT_TRUE(material);
		EXPECT_EQ(material->getPath().str(), base.path);
		EXPECT_EQ(material->getGUID(), guid) << "the GUID of its file, which a copy names as its parent";
		EXPECT_EQ(Materials::findManualMaterial(base.name), material);
		EXPECT_FALSE(material->isPass());
		EXPECT_EQ(Materials::getNumPreparing(), 0) << "found, not queued for drawing";
		EXPECT_EQ(Materials::findMaterialByGUID(guid), material);
		Materials::flushShadersCompiling();
	}
	EXPECT_TRUE(Materials::findManualMaterial("Orvanta::debug_lights")) << "the passes are still found";
	EXPECT_FALSE(Materials::findManualMaterial("Orvanta::grass_impostor"));
	EXPECT_FALSE(Materials::removeManualMaterial("Orvanta::grass_impostor_base")) << "no registered material to take";
}

TEST_F(CoreImpostorMaterials, EachBaseHasTheSlotsStatesAndParametersOfAnImpostor)
{
	QString error;
	ASSERT_TRUE(ImpostorBaseMaterials::write(folder.path(), &error)) << error.toStdString();
	for (const auto &base : BASES)
	{
		SCOPED_TRACE(base.name);
		const Ptr<Material> material = Materials::findManualMaterial(base.name);
		ASSERT_TRUE(material);
		for (const char *slot : {"albedo", "normal", "shading", "ambient_occlusion", "translucent", "depth",
				 "opacity_lerp_map"})
		{
			const int index = material->findTexture(slot);
			ASSERT_GE(index, 0) << slot;
			EXPECT_EQ(material->getTexturePath(index).str(), "") << slot;
		}
		EXPECT_EQ(material->getNumTextures(), 7);
		for (const char *state : {"ao_map", "normal_map", "shading_map", "microfiber_map", "specular_map",
				 "translucent_map", "depth_map", "lerp", "lerp_mode"})
			EXPECT_EQ(material->getState(state), 0) << state;
		for (const char *parameter : {"metalness", "roughness", "specular", "microfiber", "translucent", "phi",
				 "theta", "size", "aspect"})
		{
			const int index = material->findParameter(parameter);
			ASSERT_GE(index, 0) << parameter;
			EXPECT_EQ(material->getParameterExpression(index).str(), "") << parameter << " is a number";
		}
		EXPECT_EQ(material->getParameterExpression(material->findParameter("pivot_offset")).str(), "vec3(0.00,0.00,0.00)");
	}
	EXPECT_EQ(warnings(), 0);
}

TEST(CoreImpostorMaterialsSample, TheSampleProjectShipsTheBasesWithSidecars)
{
	for (const QString &relative : ImpostorBaseMaterials::paths())
	{
		SCOPED_TRACE(relative.toStdString());
		QFile file(QStringLiteral(ORVANTA_SAMPLE_DATA "/") + relative);
		ASSERT_TRUE(file.open(QIODevice::ReadOnly));
		EXPECT_EQ(file.readAll(), ImpostorBaseMaterials::content(QFileInfo(relative).completeBaseName()));
		QFile sidecar(file.fileName() + QStringLiteral(".meta"));
		ASSERT_TRUE(sidecar.open(QIODevice::ReadOnly));
		EXPECT_TRUE(sidecar.readAll().contains("\"type\": 4,"));
	}
}

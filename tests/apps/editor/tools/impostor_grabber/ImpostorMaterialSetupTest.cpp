#include "tools/impostor_grabber/model/ImpostorMaterialSetup.h"

#include "ImpostorBaseMaterials.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{

using namespace Impostors;

class ImpostorMaterialSetupTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(ImpostorBaseMaterials::write(folder.path()));
		// A material without the shading slot nor the roughness and pivot parameters.
		folder.write(QStringLiteral("materials/bare.mat"),
			R"({"textures": {"albedo": "", "normal": ""}, "parameters": {"phi": 1, "theta": 1}})");
		Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
		for (int kind = 0; kind < GRAB_KIND_COUNT; ++kind)
			guids[kind] = Orvanta::OGUID::generate();
	}
	void TearDown() override
	{
		Orvanta::Materials::shutdown();
		Orvanta::FileSystem::setDataPath("");
	}

	// The kinds present; every other GUID empty.
	TextureGuids made(const std::set<int> &kinds) const
	{
		TextureGuids result;
		for (const int kind : kinds)
			result[kind] = guids[kind];
		return result;
	}
	std::string pathOf(int kind) const { return Orvanta::FileSystem::guidToPath(guids[kind]).str(); }
	static std::string texture(const Orvanta::Material &material, const char *slot)
	{
		const int index = material.findTexture(slot);
		return index < 0 ? "(no slot)" : material.getTexturePath(index).str();
	}

	TempFolder folder;
	TextureGuids guids;
};

TEST_F(ImpostorMaterialSetupTest, BindsWhatWasMadeAndSetsTheStatesAndValues)
{
	struct Case
	{
		const char *name;
		std::set<int> kinds;
		int theta;
		// Slot -> kind bound; -1: left empty.
		std::map<std::string, int> textures;
		std::map<std::string, int> states;
		std::map<std::string, float> floats;
	};
	const Case cases[] = {
		{"albedo with SSAO and the vegetation normal", {3, 5}, 4,
			{{"albedo", 3}, {"normal", 5}, {"shading", -1}, {"opacity_lerp_map", -1}},
			{{"normal_map", 1}, {"shading_map", 0}, {"microfiber_map", 0}, {"specular_map", 0}, {"ao_map", 0},
				{"lerp", 0}, {"lerp_mode", 0}, {"depth_map", 0}, {"translucent_map", 0}},
			{{"metalness", 0.0f}, {"roughness", 1.0f}, {"specular", 0.5f}, {"microfiber", 0.0f}, {"translucent", 0.0f}}},
		{"the plain kinds win over their variants", {2, 3, 4, 5, 8, 9, 10, 11}, 4,
			{{"albedo", 2}, {"normal", 4}, {"ambient_occlusion", 8}, {"translucent", 10}},
			{{"ao_map", 1}, {"translucent_map", 1}}, {{"translucent", 1.0f}}},
		{"shading, SSAO, depth and the lerp map on one row", {7, 9, 12, 13}, 1,
			{{"shading", 7}, {"ambient_occlusion", 9}, {"depth", 12}, {"opacity_lerp_map", 13}, {"albedo", -1}},
			{{"shading_map", 1}, {"microfiber_map", 1}, {"specular_map", 1}, {"ao_map", 1}, {"depth_map", 1},
				{"lerp", 2}, {"lerp_mode", 1}, {"normal_map", 0}},
			{{"metalness", 1.0f}, {"specular", 1.0f}, {"microfiber", 1.0f}}},
		{"nothing made", {}, 2, {{"albedo", -1}, {"depth", -1}}, {{"lerp", 0}, {"ao_map", 0}, {"depth_map", 0}},
			{{"specular", 0.5f}}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Orvanta::Materials::shutdown();
		const Orvanta::Ptr<Orvanta::Material> material =
			Orvanta::Materials::createMaterial("core/materials/billboards_impostor_base.mat");
		ASSERT_TRUE(material);
		ImpostorMaterialValues values;
		values.phi = 8;
		values.theta = c.theta;
		values.aspect = 4.0f;
		values.projection_half_width = 1.5f;
		values.pivot_offset = Orvanta::Math::dvec3(0.0, 1.25, -0.5);
		setup_impostor_material(*material, made(c.kinds), nullptr, values);

		for (const auto &slot : c.textures)
			EXPECT_EQ(texture(*material, slot.first.c_str()), slot.second < 0 ? std::string() : pathOf(slot.second))
				<< slot.first;
		for (const auto &state : c.states)
			EXPECT_EQ(material->getState(state.first.c_str()), state.second) << state.first;
		for (const auto &value : c.floats)
			EXPECT_FLOAT_EQ(material->getParameterFloat(value.first.c_str()), value.second) << value.first;
		EXPECT_FLOAT_EQ(material->getParameterFloat("roughness"), 1.0f);
		EXPECT_FLOAT_EQ(material->getParameterFloat("phi"), 8.0f);
		EXPECT_FLOAT_EQ(material->getParameterFloat("theta"), static_cast<float>(c.theta));
		EXPECT_FLOAT_EQ(material->getParameterFloat("size"), 3.0f);
		EXPECT_FLOAT_EQ(material->getParameterFloat("aspect"), 0.25f);
		EXPECT_EQ(material->getParameterExpression(material->findParameter("pivot_offset")).str(),
			"vec3(0.00,1.25,-0.50)");
		EXPECT_EQ(material->getTransparent(), 1);
		EXPECT_EQ(material->getBlendSrcFunc(), 0);
		EXPECT_EQ(material->getBlendDestFunc(), 0);
	}
}

TEST_F(ImpostorMaterialSetupTest, ATextureTheAssetsDoNotKnowIsNotBound)
{
	const Orvanta::Ptr<Orvanta::Material> material =
		Orvanta::Materials::createMaterial("core/materials/billboards_impostor_base.mat");
	const Orvanta::OGUID unknown = guids[GRAB_KIND_SHADING];
	setup_impostor_material(*material, made({3, 7}),
		[&](const Orvanta::OGUID &guid) { return guid != unknown; }, ImpostorMaterialValues());
	EXPECT_EQ(texture(*material, "albedo"), pathOf(3));
	EXPECT_EQ(texture(*material, "shading"), "");
	// Present all the same: its states follow; the values follow what was bound.
	EXPECT_EQ(material->getState("shading_map"), 1);
	EXPECT_FLOAT_EQ(material->getParameterFloat("metalness"), 0.0f);
}

TEST_F(ImpostorMaterialSetupTest, SlotsAndParametersTheMaterialLacksAreSkipped)
{
	const Orvanta::Ptr<Orvanta::Material> material = Orvanta::Materials::createMaterial("materials/bare.mat");
	setup_impostor_material(*material, made({2, 7, 12}), nullptr, ImpostorMaterialValues());
	EXPECT_EQ(texture(*material, "albedo"), pathOf(2));
	EXPECT_LT(material->findTexture("shading"), 0);
	EXPECT_LT(material->findTexture("depth"), 0);
	EXPECT_LT(material->findParameter("roughness"), 0);
	EXPECT_LT(material->findParameter("pivot_offset"), 0);
	EXPECT_FLOAT_EQ(material->getParameterFloat("phi"), 1.0f);
}

} // namespace

#include "ImpostorMaterialSetup.h"

#include <Orvanta/FileSystem.h>

namespace Impostors
{

namespace
{

class MaterialBinder
{
public:
	MaterialBinder(Orvanta::Material &material, const TextureGuids &guids,
		const std::function<bool(const Orvanta::OGUID &)> &has_runtime)
		: material_(material)
		, guids_(guids)
		, has_runtime_(has_runtime)
	{}

	bool present(GrabKind kind) const { return !guids_[kind].isEmpty(); }

	// The first kind when it was made, else the second.
	GrabKind choose(GrabKind first, GrabKind second) const { return present(first) ? first : second; }

	// True when the slot now shows the kind's atlas.
	bool bind(const char *slot, GrabKind kind)
	{
		const Orvanta::OGUID &guid = guids_[kind];
		if (guid.isEmpty() || (has_runtime_ && !has_runtime_(guid)))
			return false;
		const int index = material_.findTexture(slot);
		if (index < 0)
			return false;
		material_.setTexturePath(index, Orvanta::FileSystem::guidToPath(guid).get());
		return true;
	}

	void set_float(const char *name, float value)
	{
		if (material_.findParameter(name) >= 0)
			material_.setParameterFloat(name, value);
	}

private:
	Orvanta::Material &material_;
	const TextureGuids &guids_;
	const std::function<bool(const Orvanta::OGUID &)> &has_runtime_;
};

} // namespace

void setup_impostor_material(Orvanta::Material &material, const TextureGuids &guids,
	const std::function<bool(const Orvanta::OGUID &)> &has_runtime, const ImpostorMaterialValues &values)
{
	material.setTransparent(1);
	material.setBlendSrcFunc(0);
	material.setBlendDestFunc(0);

	MaterialBinder binder(material, guids, has_runtime);
	binder.bind("albedo", binder.choose(GRAB_KIND_ALBEDO, GRAB_KIND_ALBEDO_SSAO));
	binder.bind("normal", binder.choose(GRAB_KIND_NORMAL, GRAB_KIND_VEGETATION_NORMAL));
	if (binder.present(GRAB_KIND_OPACITY_LERP_MAP))
	{
		material.setState("lerp", 2);
		binder.bind("opacity_lerp_map", GRAB_KIND_OPACITY_LERP_MAP);
	}
	else
	{
		material.setState("lerp", 0);
	}
	material.setState("lerp_mode", values.theta == 1 ? 1 : 0);
	const bool shading = binder.bind("shading", GRAB_KIND_SHADING);
	binder.bind("ambient_occlusion", binder.choose(GRAB_KIND_BAKED_AO, GRAB_KIND_SSAO));
	const bool translucence =
		binder.bind("translucent", binder.choose(GRAB_KIND_TRANSLUCENCE, GRAB_KIND_VEGETATION_TRANSLUCENCE));
	binder.bind("depth", GRAB_KIND_DEPTH);

	const auto either = [&](GrabKind a, GrabKind b) { return binder.present(a) || binder.present(b) ? 1 : 0; };
	material.setState("ao_map", either(GRAB_KIND_BAKED_AO, GRAB_KIND_SSAO));
	material.setState("normal_map", either(GRAB_KIND_NORMAL, GRAB_KIND_VEGETATION_NORMAL));
	const int shading_present = binder.present(GRAB_KIND_SHADING) ? 1 : 0;
	material.setState("shading_map", shading_present);
	material.setState("microfiber_map", shading_present);
	material.setState("specular_map", shading_present);
	material.setState("translucent_map", either(GRAB_KIND_TRANSLUCENCE, GRAB_KIND_VEGETATION_TRANSLUCENCE));
	material.setState("depth_map", binder.present(GRAB_KIND_DEPTH) ? 1 : 0);

	binder.set_float("metalness", shading ? 1.0f : 0.0f);
	binder.set_float("roughness", 1.0f);
	binder.set_float("specular", shading ? 1.0f : 0.5f);
	binder.set_float("microfiber", shading ? 1.0f : 0.0f);
	binder.set_float("translucent", translucence ? 1.0f : 0.0f);
	binder.set_float("phi", static_cast<float>(values.phi));
	binder.set_float("theta", static_cast<float>(values.theta));
	binder.set_float("size", 2.0f * values.projection_half_width);
	binder.set_float("aspect", values.aspect != 0.0f ? 1.0f / values.aspect : 1.0f);

	const int pivot = material.findParameter("pivot_offset");
	if (pivot >= 0)
		material.setParameterExpression(pivot, pivot_offset_expression(values.pivot_offset).toUtf8().constData());
}

QString pivot_offset_expression(const Orvanta::Math::dvec3 &offset)
{
	// QString::number always writes a dot, whatever the user's locale.
	const auto fixed = [](double value) {
		// -0.001 would print as "-0.00".
		const QString text = QString::number(value, 'f', 2);
		return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
	};
	return QStringLiteral("vec3(%1,%2,%3)").arg(fixed(offset.x), fixed(offset.y), fixed(offset.z));
}

Orvanta::Math::dvec3 pivot_offset_of(const Orvanta::Math::dmat4 &node_world_transform,
	const Orvanta::Math::dvec3 &bound_center)
{
	using namespace Orvanta::Math;
	// The rotation alone: the offset is a direction, measured in world units along the node's axes.
	const dmat4 unrotate = inverse(rotationOf(node_world_transform));
	return unrotate * (bound_center - node_world_transform.getTranslate());
}

} // namespace Impostors

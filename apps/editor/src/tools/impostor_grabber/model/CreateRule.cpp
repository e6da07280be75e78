#include "CreateRule.h"

#include "AtlasLayout.h"

#include <QCoreApplication>

namespace Impostors
{

namespace
{

// The rules speak in the impostor window and translate in its context.
struct WindowText
{
	Q_DECLARE_TR_FUNCTIONS(ImpostorGrabberWindow)
};

} // namespace

bool is_safe_name_part(const QString &part)
{
	return !part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\')) && !part.contains(QLatin1String(".."));
}

QString create_blocker(const CreateInputs &inputs)
{
	if (inputs.selected_nodes != 1)
		return WindowText::tr("Select one node to create its impostor.");
	if (!(inputs.radius > 1e-6))
		return WindowText::tr("The selected node has no size to grab.");
	if (!inputs.any_texture)
		return WindowText::tr("Tick at least one texture.");
	const AtlasLayout layout = AtlasLayout::make(inputs.resolution, inputs.phi, inputs.theta, inputs.aspect);
	if (layout.cell_width < 1 || layout.cell_height < 1)
		return WindowText::tr(
			"The resolution is too small for this Phi, Theta and Aspect: a view would be under one pixel.");
	if (!layout.fits(inputs.supersampling))
		return WindowText::tr(
			"The supersampled views would be larger than 16384 pixels: lower the resolution or the supersampling.");
	for (const QString &postfix : inputs.postfixes)
		if (!is_safe_name_part(postfix.trimmed()))
			return WindowText::tr("A postfix may not hold \"/\", \"\\\" or \"..\": \"%1\".").arg(postfix.trimmed());
	return QString();
}

} // namespace Impostors

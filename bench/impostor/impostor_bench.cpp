// The impostor pipeline, timed. Modes:
//   grab <work folder> [resolution phi theta supersampling padding]
//       writes the small tree into <work folder>/data, fits the cameras and grabs the albedo atlas
//       (png) at the given settings (by default the creator window's: 4096 8 4 4 16); prints the
//       GUI-thread time of every engine frame of the grab (one cell each), of the camera fit and of
//       the whole output, and leaves <work folder>/view.tga (one supersampled view) and
//       <work folder>/atlas.tga (the atlas) for the image modes.
//   halve <in.tga> <out.tga>          one 2 x 2 box halving, as the grab halves its cells
//   extrude <in.tga> <out.tga> <n>    n padding rings, as the grab pads its cells
//   save <in.tga> <out.tiff|png|tga>  the atlas written in the format its name asks for
// The image modes read and write whole files, as the ImageMagick commands beside them do.
#include "OpenProject.h"
#include "TreeFixture.h"

#include "tools/impostor_grabber/model/GrabKind.h"
#include "tools/impostor_grabber/model/ImpostorHelpers.h"
#include "tools/impostor_grabber/model/MasterThread.h"
#include "tools/impostor_grabber/model/SetupCameraThread.h"

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/Image.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderState.h>
#include <Orvanta/RenderTarget.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Viewport.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

using Orvanta::Image;
using Orvanta::Ptr;
using Orvanta::Texture;

Ptr<Texture> readTexture(const char *path)
{
	auto image = std::make_shared<Image>();
	Orvanta::String error;
	if (!image->load(path, &error))
	{
		std::fprintf(stderr, "%s\n", error.get());
		return nullptr;
	}
	Ptr<Texture> texture = Texture::create();
	return texture->create(image, 0) ? texture : nullptr;
}

bool writeTexture(const Texture &texture, const char *path)
{
	Orvanta::String error;
	if (!texture.getImage().save(path, &error))
	{
		std::fprintf(stderr, "%s\n", error.get());
		return false;
	}
	return true;
}

int halve(const char *in, const char *out)
{
	const Ptr<Texture> source = readTexture(in);
	Ptr<Texture> half = Texture::create();
	if (!source || !half->create2D(source->getWidth() / 2, source->getHeight() / 2, Texture::FORMAT_RGBA8, 0))
		return 1;
	{
		RenderRitual ritual(Orvanta::RenderTarget::create(), Orvanta::Vector<Ptr<Texture>>{half});
		ritual.copyTexture2D(source);
	}
	return writeTexture(*half, out) ? 0 : 1;
}

int extrude(const char *in, const char *out, int passes)
{
	Ptr<Texture> view = readTexture(in);
	Ptr<Texture> temporary = Texture::create();
	const Ptr<Orvanta::Material> material = Impostors::find_material("Editor::extrude_post");
	if (!view || !material || !temporary->create2D(view->getWidth(), view->getHeight(), Texture::FORMAT_RGBA8, 0))
		return 1;
	material->setState("is_separate_alpha_texture", 0);
	const Ptr<Orvanta::RenderTarget> target = Orvanta::RenderTarget::create();
	for (int i = 0; i < passes; ++i)
	{
		RenderRitual ritual(target, Orvanta::Vector<Ptr<Texture>>{temporary});
		ritual.render(material, Orvanta::Vector<Ptr<Texture>>{view});
		view->swap(temporary);
	}
	return writeTexture(*view, out) ? 0 : 1;
}

int save(const char *in, const char *out)
{
	Image image;
	Orvanta::String error;
	if (!image.load(in, &error) || !image.save(out, &error))
	{
		std::fprintf(stderr, "%s\n", error.get());
		return 1;
	}
	return 0;
}

struct Figures
{
	std::vector<double> ms;
	// Frames that only wait (for a save or a cell copy on the pool) are counted, not ranked.
	void print(const char *what) const
	{
		std::vector<double> sorted;
		for (double m : ms)
			if (m >= 0.5)
				sorted.push_back(m);
		std::printf("%-34s frames %zu, of which waiting %zu\n", what, ms.size(), ms.size() - sorted.size());
		if (sorted.empty())
			return;
		std::sort(sorted.begin(), sorted.end());
		double total = 0.0;
		for (double m : sorted)
			total += m;
		std::printf("%-34s n %4zu  min %8.2f  median %8.2f  max %8.2f  total %9.1f ms\n", "  working frames", sorted.size(),
			sorted.front(), sorted[sorted.size() / 2], sorted.back(), total);
	}
};

// Steps engine frames until done, timing each frame's GUI-thread work.
bool pump(FrameThreadManager &frames, const std::function<bool()> &done, Figures &figures)
{
	QElapsedTimer deadline;
	deadline.start();
	while (!done())
	{
		if (deadline.elapsed() > 30 * 60 * 1000)
			return false;
		QElapsedTimer step;
		step.start();
		frames.update();
		QCoreApplication::processEvents();
		figures.ms.push_back(step.nsecsElapsed() / 1e6);
	}
	return true;
}

int grab(const QString &work, const QStringList &numbers)
{
	const int resolution = numbers.value(0, "4096").toInt();
	const int phi = numbers.value(1, "8").toInt();
	const int theta = numbers.value(2, "4").toInt();
	const int supersampling = numbers.value(3, "4").toInt();
	const int padding = numbers.value(4, "16").toInt();
	// The cell size divides by phi and theta: a mistyped number must not crash the run.
	if (resolution < 1 || phi < 1 || theta < 1 || supersampling < 1 || padding < 0)
	{
		std::fprintf(stderr, "grab: resolution, phi, theta and supersampling must be above 0, padding not below\n");
		return 2;
	}
	const QString data = QDir(work).absoluteFilePath("data") + "/";
	QDir(data).removeRecursively();
	if (!QDir().mkpath(data) || !writeTreeFiles(data))
		return 1;
	OpenProject project;
	if (!project.open(data))
		return 1;
	FrameThreadManager frames;
	depr::g.frameThreadManager = &frames;
	depr::g.assetManager = &project.manager();
	const Ptr<Orvanta::ObjectMeshStatic> tree = makeTree();
	if (!tree)
		return 1;

	Impostors::SetupCameraThread setup;
	setup.get_setup().set_node(tree);
	setup.get_setup().set_phi(phi);
	setup.get_setup().set_theta(theta);
	setup.get_setup().set_aspect(1.0f);
	bool fitted = false;
	QObject::connect(&setup, &FrameThread::finished, [&fitted] { fitted = true; });
	Figures fit;
	if (!setup.get_setup().start() || !setup.run() || !pump(frames, [&] { return fitted; }, fit)
		|| setup.get_setup().get_views().size() == 0)
		return 1;

	Impostors::MasterParams params;
	params.node = tree;
	params.camera_distance = setup.get_setup().get_camera_distance();
	params.projection = setup.get_setup().get_projection();
	params.views = setup.get_setup().get_views();
	int width = 0, height = 0;
	Impostors::fit_aspect(resolution, float(theta) / float(phi), &width, &height);
	params.cell_width = width / phi;
	params.cell_height = height / theta;
	params.supersampling = supersampling;
	params.phi = phi;
	params.theta = theta;
	params.padding = padding;
	Impostors::MasterThread master(params);
	master.set_texture_path(Impostors::GRAB_KIND_ALBEDO, data + "tree_albedo.png");
	bool done = false;
	QObject::connect(&master, &FrameThread::finished, [&done] { done = true; });
	Figures cells;
	QElapsedTimer output;
	output.start();
	if (!master.run() || !pump(frames, [&] { return done; }, cells))
		return 1;
	const double output_ms = output.nsecsElapsed() / 1e6;

	std::printf("atlas %d x %d, cells %d x %d at supersampling %d (views %d x %d), padding %d\n", width, height,
		params.cell_width, params.cell_height, supersampling, params.cell_width * supersampling,
		params.cell_height * supersampling, padding);
	fit.print("camera fit, per frame");
	cells.print("albedo output, per frame");
	std::printf("%-34s %9.1f ms, %.1f ms a cell\n", "albedo output, whole", output_ms, output_ms / (phi * theta));

	// The pixels the image modes work on: one supersampled view and the atlas.
	Image atlas;
	if (!atlas.load((data + "tree_albedo.png").toUtf8().constData()) || !atlas.save((work + "/atlas.tga").toUtf8().constData()))
		return 1;
	const Ptr<Orvanta::Viewport> viewport = Orvanta::Viewport::create();
	viewport->setRenderMode(Orvanta::Viewport::RENDER_MODE_GBUFFER);
	const Ptr<Orvanta::Camera> camera = Orvanta::Camera::create();
	camera->setProjection(params.projection);
	camera->setModelview(params.views[0].modelview);
	Ptr<Texture> view = Texture::create();
	if (!view->create2D(params.cell_width * supersampling, params.cell_height * supersampling, Texture::FORMAT_RGBA8, 0))
		return 1;
	viewport->renderNodeTexture2D(camera, tree, view);
	depr::g.frameThreadManager = nullptr;
	depr::g.assetManager = nullptr;
	return writeTexture(*view, (work + "/view.tga").toUtf8().constData()) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
	QCoreApplication app(argc, argv);
	const QStringList args = app.arguments();
	const QString mode = args.value(1);
	int result = 2;
	if (mode == "grab" && args.size() >= 3)
		result = grab(args[2], args.mid(3));
	else if (mode == "halve" && args.size() == 4)
		result = halve(argv[2], argv[3]);
	else if (mode == "extrude" && args.size() == 5)
		result = extrude(argv[2], argv[3], args[4].toInt());
	else if (mode == "save" && args.size() == 4)
		result = save(argv[2], argv[3]);
	else
		std::fprintf(stderr, "usage: impostor_bench grab <work> [res phi theta ss padding] | halve <in> <out> | "
							 "extrude <in> <out> <n> | save <in> <out>\n");
	Orvanta::Materials::shutdown();
	return result;
}

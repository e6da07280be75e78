#include <Orvanta/BakeLighting.h>

#include <Orvanta/Log.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Node.h>
#include <Orvanta/Object.h>
#include <Orvanta/Time.h>
#include <Orvanta/World.h>

#include "render/MeshCache.h"
#include "render/TriangleBvh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Orvanta
{

namespace
{

using Math::dvec3;

// The vertices of one baked node: [first, first + count) of the job's vertex arrays.
struct BakedNode
{
	int node_id = -1;
	int first = 0;
	int count = 0;
};

struct Job
{
	TriangleBvh bvh;
	std::vector<dvec3> positions; // world space
	std::vector<dvec3> normals;
	std::vector<float> values;
	std::vector<BakedNode> nodes;
	size_t next = 0;
	// Ray start offset and minimum hit distance, scaled to the world so flat contacts do not hit themselves.
	double epsilon = 1e-6;
	// A node added since the start shows as another count (a removal is an event).
	int world_nodes = 0;
};

struct State
{
	std::unique_ptr<Job> job;
	double progress = 0.0;
	std::unordered_map<int, Ptr<const Vector<float>>> result;
	int revision = 0;
	int removed_subscription = 0;
	int unloaded_subscription = 0;
	bool subscribed = false;
};

State &state()
{
	static State instance;
	return instance;
}

struct SkyRay
{
	dvec3 direction;
	double weight;
};

// Evenly spread over the upper hemisphere (a spiral of equal areas), each ray weighted by its
// height, so an open floor sees 1 and a wall that hides half the sky sees less than half.
const std::vector<SkyRay> &skyRays()
{
	static const std::vector<SkyRay> rays = [] {
		std::vector<SkyRay> made;
		const double golden = 3.14159265358979323846 * (3.0 - std::sqrt(5.0));
		const int count = BakeLighting::RAYS_PER_VERTEX;
		for (int i = 0; i < count; ++i)
		{
			const double z = (i + 0.5) / count;
			const double radius = std::sqrt(1.0 - z * z);
			const double angle = golden * i;
			made.push_back({dvec3(radius * std::cos(angle), radius * std::sin(angle), z), z});
		}
		return made;
	}();
	return rays;
}

void unsubscribe(State &s)
{
	if (!s.subscribed)
		return;
	World::getEventNodeRemoved().disconnect(s.removed_subscription);
	World::getEventWorldUnloaded().disconnect(s.unloaded_subscription);
	s.subscribed = false;
}

// The world's nodes change while a bake runs: the bake stops, and a world's end also ends its result.
void subscribe(State &s)
{
	if (s.subscribed)
		return;
	s.removed_subscription = World::getEventNodeRemoved().connect([](int) { BakeLighting::stop(); });
	s.unloaded_subscription = World::getEventWorldUnloaded().connect([] { BakeLighting::reset(); });
	s.subscribed = true;
}

// Every static mesh node in world space: its triangles into the hierarchy, its vertices with their
// normals (area-weighted over the triangles they belong to) into the list to bake.
void gather(Job &job)
{
	Vector<Ptr<Node>> nodes;
	World::getNodes(nodes);
	job.world_nodes = nodes.size();
	MeshCache meshes;
	for (const Ptr<Node> &node : nodes)
	{
		if (node->getType() != Node::OBJECT_MESH_STATIC || node->getMeshPath().empty())
			continue;
		// The mesh the world read at load; the file again only for a node that has none yet.
		const auto object = std::dynamic_pointer_cast<Object>(node);
		Ptr<const Mesh> mesh = object ? object->getMesh() : nullptr;
		if (!mesh && (!object || object->getMeshError().empty()))
			mesh = cachedMesh(meshes, node->getMeshPath(), "Light baking: ");
		if (!mesh || mesh->getNumVertices() == 0)
			continue;
		const Math::dmat4 transform = node->getWorldTransform();
		BakedNode baked{node->getID(), static_cast<int>(job.positions.size()), mesh->getNumVertices()};
		for (int i = 0; i < mesh->getNumVertices(); ++i)
		{
			job.positions.push_back(transform * mesh->getVertex(i));
			job.normals.emplace_back();
		}
		const Vector<int> &indices = mesh->getIndices();
		for (int i = 0; i + 2 < indices.size(); i += 3)
		{
			const size_t a = static_cast<size_t>(baked.first + indices[i]);
			const size_t b = static_cast<size_t>(baked.first + indices[i + 1]);
			const size_t c = static_cast<size_t>(baked.first + indices[i + 2]);
			job.bvh.addTriangle(job.positions[a], job.positions[b], job.positions[c]);
			const dvec3 weighted = cross(job.positions[b] - job.positions[a], job.positions[c] - job.positions[a]);
			job.normals[a] = job.normals[a] + weighted;
			job.normals[b] = job.normals[b] + weighted;
			job.normals[c] = job.normals[c] + weighted;
		}
		job.nodes.push_back(baked);
	}
	for (dvec3 &normal : job.normals)
		normal = normalize(normal);
	job.values.assign(job.positions.size(), 1.0f);
	job.bvh.build();
	job.epsilon = std::max(1e-6, job.bvh.getExtent() * 1e-5);
}

float skyVisibility(const Job &job, size_t vertex)
{
	const dvec3 &normal = job.normals[vertex];
	// A vertex of no triangle has no side: it looks straight up.
	const dvec3 side = dot(normal, normal) > 0.0 ? normal : dvec3(0, 0, 1);
	double open = 0.0;
	double total = 0.0;
	for (const SkyRay &ray : skyRays())
	{
		total += ray.weight;
		// Each ray leaves from the side of the surface it goes towards: an open sheet sees the sky
		// whichever way it is wound, a closed mesh's own far side blocks the rays into it.
		const double away = dot(ray.direction, side) >= 0.0 ? job.epsilon : -job.epsilon;
		if (!job.bvh.occluded(job.positions[vertex] + side * away, ray.direction, job.epsilon))
			open += ray.weight;
	}
	return total > 0.0 ? static_cast<float>(open / total) : 1.0f;
}

void publish(State &s, const Job &job)
{
	s.result.clear();
	for (const BakedNode &node : job.nodes)
	{
		auto values = std::make_shared<Vector<float>>();
		values->reserve(node.count);
		for (int i = 0; i < node.count; ++i)
			values->append(job.values[static_cast<size_t>(node.first + i)]);
		s.result[node.node_id] = values;
	}
	++s.revision;
}

} // namespace

bool BakeLighting::start(String *error)
{
	if (!World::isLoaded())
	{
		if (error)
			*error = "Can't bake lighting: no world is loaded";
		return false;
	}
	State &s = state();
	auto job = std::make_unique<Job>();
	gather(*job);
	s.job = std::move(job);
	s.progress = 0.0;
	subscribe(s);
	Log::message("Light baking: %d vertices\n", static_cast<int>(s.job->positions.size()));
	return true;
}

void BakeLighting::stop()
{
	State &s = state();
	if (!s.job)
		return;
	s.job.reset();
	s.progress = 0.0;
	Log::message("Light baking: stopped\n");
}

bool BakeLighting::isBaking()
{
	return state().job != nullptr;
}

double BakeLighting::getProgress()
{
	return state().progress;
}

void BakeLighting::update(int vertices)
{
	State &s = state();
	if (!s.job)
		return;
	Job &job = *s.job;
	if (!World::isLoaded() || World::getNumNodes() != job.world_nodes)
	{
		stop();
		return;
	}
	const size_t end = std::min(job.positions.size(), job.next + static_cast<size_t>(std::max(1, vertices)));
	const long long deadline = Time::get() + BakeLighting::FRAME_BUDGET_US;
	while (job.next < end)
	{
		job.values[job.next] = skyVisibility(job, job.next);
		++job.next;
		// The clock is read every few vertices only: on some machines it costs as much as a ray.
		if (job.next % 16 == 0 && Time::get() > deadline)
			break;
	}
	if (job.next < job.positions.size())
	{
		s.progress = static_cast<double>(job.next) / static_cast<double>(job.positions.size());
		return;
	}
	publish(s, job);
	s.job.reset();
	s.progress = 1.0;
	Log::message("Light baking: finished\n");
}

Ptr<const Vector<float>> BakeLighting::getSkyVisibility(int node_id, int num_vertices)
{
	const State &s = state();
	auto found = s.result.find(node_id);
	if (found == s.result.end() || found->second->size() != num_vertices)
		return nullptr;
	return found->second;
}

int BakeLighting::getResultRevision()
{
	return state().revision;
}

void BakeLighting::reset()
{
	State &s = state();
	s.job.reset();
	s.progress = 0.0;
	if (!s.result.empty())
	{
		s.result.clear();
		++s.revision;
	}
	unsubscribe(s);
}

} // namespace Orvanta

#include "platform/render/ribbons.h"

#include "platform/app/time.h"
#include "platform/render/geometry.h"

namespace kvr {
namespace {

// A trail takes no new sample until its object has moved this far.
constexpr float MinTrailStep = 0.02f;

// The unit vector across a ribbon that runs along `direction`, as the camera sees it.
Vec3 Across(Vec3 direction, const ViewAxes& view) {
    const Vec3 across = Normalized(glm::cross(Normalized(direction), view.forward));
    return across == Vec3(0) ? view.right : across;
}

}  // namespace

LineLoop::LineLoop(std::vector<Vec3> outline, float width, Color color)
    : points(std::move(outline)), width(width), bounds(Bounds::Around(points).Grown(width)) {
    material = MakeMaterial(Material::Sprite(color));
}

void LineLoop::Write(GeometryWriter& out) const {
    const std::size_t count = points.size();
    if (count < 2) return;
    // Sliding towards the camera moves nothing on screen, and keeps a line that lies just above
    // the ground from dipping into it.
    const Vec3 nearer = out.View().forward * -width;
    std::vector<Vec3> strip;
    for (std::size_t i = 0; i <= count; ++i) {
        const Vec3 point = points[i % count];
        const Vec3 direction = Normalized(points[(i + 1) % count] - point) +
                               Normalized(point - points[(i + count - 1) % count]);
        const Vec3 half = Across(direction, out.View()) * (width / 2);
        strip.insert(strip.end(), {point + nearer - half, point + nearer + half});
    }
    out.AddStrip(strip);
}

Trail::Trail(float lifetime, float startWidth, MaterialRef material)
    : lifetime(lifetime), startWidth(startWidth) {
    this->material = std::move(material);
    castShadows = false;
}

void Trail::Awake() {
    samples.push_back({Object().Position()});
}

void Trail::LateUpdate() {
    for (Sample& sample : samples) sample.age += Time::Delta();
    // One expired sample stays, as the point of the tail.
    while (samples.size() > 1 && samples[1].age >= lifetime) samples.erase(samples.begin());
    const Vec3 head = Object().Position();
    if (glm::distance(samples.back().position, head) >= MinTrailStep) samples.push_back({head});
}

Bounds Trail::WorldBounds() const {
    Bounds box{samples[0].position, samples[0].position};
    for (const Sample& sample : samples) box.Include({sample.position, sample.position});
    return box.Grown(startWidth);
}

void Trail::Write(GeometryWriter& out) const {
    if (samples.size() < 2) return;
    std::vector<Vec3> strip;
    Vec3 half(0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Vec3 direction = samples[std::min(i + 1, samples.size() - 1)].position -
                               samples[i > 0 ? i - 1 : 0].position;
        const float width = i == 0 ? 0 : startWidth * InverseLerp(lifetime, 0, samples[i].age);
        half = Across(direction, out.View()) * (width / 2);
        strip.insert(strip.end(), {samples[i].position - half, samples[i].position + half});
    }
    const Vec3 head = samples.back().position;
    const Vec3 ahead = glm::cross(out.View().forward, half);
    const float diagonal = std::sqrt(0.5f);
    strip.insert(strip.end(), {head + (ahead - half) * diagonal, head + (ahead + half) * diagonal,
                               head + ahead});
    out.AddStrip(strip);
}

}  // namespace kvr

/*
 * Tells Bullet whether two overlapping proxies need collision detection, judging by the ProxyInfo
 * behind each object's user pointer. It works on its own copy of the layer rows, so a change to
 * the program's table takes effect here only after RefreshLayers.
 */
#include "platform/physics/bullet/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/LayerCollisionMatrix.h"

namespace bw {

PairFilter::PairFilter() {
    // The table's version counts up from 1, so this value makes the first refresh copy the rows.
    _version = ~std::uint64_t{0};
    RefreshLayers();
}

bool PairFilter::Allows(const ProxyInfo& a, const ProxyInfo& b) const {
    if (!a.solid || !b.solid) return false;
    // The null check keeps two objects without an owner from counting as one body.
    if (a.owner && a.owner == b.owner) return false;
    if (!(_rows[static_cast<std::size_t>(a.layer) & 31u] & (1u << (static_cast<unsigned>(b.layer) & 31u))))
        return false;
    if (a.trigger && b.trigger) return false;
    if (a.trigger || b.trigger) return a.mobile || b.mobile;
    // Two solid objects need a dynamic body between them, since nothing else is pushed by a
    // contact.
    return a.kind == ProxyInfo::Kind::DynamicBody || b.kind == ProxyInfo::Kind::DynamicBody;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    const auto* infoA = objectA ? static_cast<const ProxyInfo*>(objectA->getUserPointer()) : nullptr;
    const auto* infoB = objectB ? static_cast<const ProxyInfo*>(objectB->getUserPointer()) : nullptr;
    if (!infoA || !infoB) return false;
    return Allows(*infoA, *infoB);
}

bool PairFilter::RefreshLayers() {
    const std::uint64_t version = LayerCollisionMatrix::Version();
    if (version == _version) return false;
    _version = version;
    bool changed = false;
    for (int layer = 0; layer < 32; ++layer) {
        const std::uint32_t row = LayerCollisionMatrix::Row(layer);
        changed = changed || row != _rows[static_cast<std::size_t>(layer)];
        _rows[static_cast<std::size_t>(layer)] = row;
    }
    // False when the rows ended up the same, as after a pair was switched off and on again.
    return changed;
}

}  // namespace bw

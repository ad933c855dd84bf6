#include "engine/core/Ref.h"

#include <vector>

namespace {

// A slot's generation moves on when its holder dies, so handles to earlier holders stay dead.
struct SlotTable {
    std::vector<std::uint32_t> generations{1};  // Slot 0 belongs to empty handles.
    std::vector<std::uint32_t> vacant;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

bool Lifetime::IsAlive() const {
    return Slots().generations[slot] == generation;
}

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.vacant.empty()) {
        table.vacant.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    lifetime = {table.vacant.back(), table.generations[table.vacant.back()]};
    table.vacant.pop_back();
}

Tracked::~Tracked() {
    RenewLifetime();
    Slots().vacant.push_back(lifetime.slot);
}

void Tracked::RenewLifetime() {
    lifetime.generation = ++Slots().generations[lifetime.slot];
}

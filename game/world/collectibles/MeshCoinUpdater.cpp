/*
 * Keeps a world text equal to the saved coin total: two bus events share one handler, which reads
 * the total afresh each time.
 */
#include "game/world/collectibles/MeshCoinUpdater.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

#include "engine/render/TextMesh.hpp"

#include <string>

const Messenger::HandlerTable& MeshCoinUpdater::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::ClientOnUIUpdated, &MeshCoinUpdater::OnUIUpdated},
        {Events::OnCoinValueChanged, &MeshCoinUpdater::OnUIUpdated},
    };
    return table;
}

void MeshCoinUpdater::Awake() {
    m_text = ComponentExtensions::GetRequiredComponent<engine::TextMesh>(*this);
    Messenger::RegisterAll(this);
    // Fills the text at once, so it is right before the first event comes.
    OnUIUpdated();
}

void MeshCoinUpdater::OnUIUpdated() {
    if (m_text) {
        m_text->setText(std::to_string(Context::Data().Main().m_coins));
    }
}

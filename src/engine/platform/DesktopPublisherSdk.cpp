/*
 * Stands in for a publisher on desktop: game events go to the debug log, and the tick reports init
 * as finished.
 */
#include "engine/platform/DesktopPublisherSdk.h"

#include <string>

#include "engine/core/Log.h"

void DesktopPublisherSdk::GameStarted(int _Level) {
    Log::Debug("PublisherSdk: game started, level " + std::to_string(_Level));
}

void DesktopPublisherSdk::GameFinished(bool _LevelComplete, int _Score) {
    Log::Debug(std::string("PublisherSdk: game finished, level complete ") +
               (_LevelComplete ? "true" : "false") + ", score " + std::to_string(_Score));
}

void DesktopPublisherSdk::Tick() {
    if (m_Raised || !onInitFinished.HasSubscribers()) return;
    // Set before the raise, so a listener that reaches Tick again cannot raise it twice.
    m_Raised = true;
    Log::Debug("PublisherSdk: init finished (ad consent true, analytics consent true)");
    onInitFinished.Raise(true, true);
}

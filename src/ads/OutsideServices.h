#pragma once

namespace washtown {

// Starts the ad facade, the purchasing link and analytics, in that order,
// with the consent answer on file: a stored decline also tells the mediation
// network, whose own memory of it ends with the run. The start-up scene calls
// it once the question is answered; a town opened on its own calls it at once.
void StartOutsideServices();

}  // namespace washtown

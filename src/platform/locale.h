#pragma once

class QObject;

namespace platform {

// Takes the decimal separator from the system locale now and again on every
// locale change the application is told of.
void FollowSystemDecimalSeparator();

}  // namespace platform

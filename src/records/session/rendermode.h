#pragma once

namespace keft {

// The three ways a document is printed.
enum class RenderMode { Normal, PaymentReminder, DeliverySlip };

} // namespace keft

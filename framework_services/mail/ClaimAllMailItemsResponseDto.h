#pragma once

#include "framework_services/mail/GetAllMailsResponseDto.h"

namespace OrvaneLib {

// The reply of PUT "/api/received-mails": the mails whose rewards this claim booked, in the list reply's
// shape.
using ClaimAllMailItemsResponseDto = GetAllMailsResponseDto;

}  // namespace OrvaneLib
